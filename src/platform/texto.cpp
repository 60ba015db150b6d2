/*
 * Converts text between QString and Windows-1252 bytes and turns raw file bytes into lines, trying
 * UTF-16 with a byte-order mark, then UTF-8, then Windows-1252. Reading goes through
 * linhasDosBytes, decodificaTexto and divideLinhas; writing encodes each line with paraWindows1252
 * and ends it with CR LF through an atomic write.
 */
#include "texto.h"

#include "gravacao.h"

#include <QFile>
#include <QStringDecoder>

#include <array>

namespace kembra {

namespace {
// Code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kFaixa80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QByteArray paraWindows1252(const QString& texto) {
    QByteArray r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            r.append(static_cast<char>(u));
            continue;
        }
        char b = '?';
        for (std::size_t i = 0; i < kFaixa80.size(); ++i)
            if (kFaixa80[i] == u && u != 0) b = static_cast<char>(0x80 + i);
        r.append(b);
    }
    return r;
}

// Bytes of 0x80..0x9F that kFaixa80 leaves at 0 keep their own value as code point, so no byte is
// dropped.
QString deWindows1252(const QByteArray& bytes) {
    QString r;
    r.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0) {
            const char16_t u = kFaixa80[b - 0x80];
            r.append(QChar(u ? u : char16_t(b)));
        } else {
            r.append(QChar(char16_t(b)));
        }
    }
    return r;
}

QString decodificaTexto(const QByteArray& bytes) {
    QByteArray b = bytes;
    // With any invalid UTF-8 sequence the whole buffer is read as Windows-1252 instead; pure ASCII
    // gives the same text either way.
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8.decode(b);
    if (!utf8.hasError()) return s;
    return deWindows1252(b);
}

QStringList divideLinhas(const QString& texto) {
    QString t = texto;
    // CR LF is joined first so it does not count as two line ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList l = t.split(QLatin1Char('\n'));
    // Only one trailing empty item is dropped: "a\n\n" gives "a" and "", and an empty text gives
    // no lines.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

bool linhasDosBytes(const QByteArray& bytes, QStringList& linhas, QString* erro) {
    // Notepad's "Unicode" files carry a BOM; any other NUL byte means the file is not text at all.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                          : QStringDecoder::Utf16BE);
        const QString s = utf16.decode(QByteArrayView(bytes).sliced(2));
        // A UTF-16 file that fails to decode or holds a NUL is refused, not retried in another
        // encoding.
        if (!utf16.hasError() && !s.contains(QChar(0))) {
            linhas = divideLinhas(s);
            return true;
        }
    } else if (!bytes.contains('\0')) {
        linhas = divideLinhas(decodificaTexto(bytes));
        return true;
    }
    if (erro) *erro = QString::fromUtf8(kNaoETexto);
    return false;
}

bool leArquivoTexto(const QString& caminho, QStringList& linhas, QString* erro) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro) *erro = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    // A read error during readAll is reported here rather than passed on as a short buffer.
    if (f.error() != QFileDevice::NoError) {
        if (erro) *erro = f.errorString();
        return false;
    }
    return linhasDosBytes(bytes, linhas, erro);
}

bool gravaArquivoTexto(const QString& caminho, const QStringList& linhas, QString* erro) {
    GravacaoAtomica g(caminho);
    bool ok = g.abre();
    // Every line, the last included, ends in CR LF; writing stops at the first failed write, and
    // confirma runs only when all writes succeeded.
    for (qsizetype i = 0; ok && i < linhas.size(); ++i)
        ok = g.grava(paraWindows1252(linhas[i])) && g.grava("\r\n");
    ok = ok && g.confirma();
    if (!ok && erro) *erro = g.erro();
    return ok;
}

} // namespace kembra
