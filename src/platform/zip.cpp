/*
 * Extracts chosen members of a zip archive with libarchive in two phases. First each member is
 * read in order: its path must stay inside the target folder, its size within a limit and,
 * optionally, its content must pass a callback, while its bytes are staged in a GravacaoAtomica; a
 * refusal or damage returns before anything is confirmed. Then the noted folders are created and
 * each staged file is confirmed at its destination, in the order names first appeared.
 */
#include "zip.h"

#include "gravacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <optional>
#include <vector>

namespace kembra {

namespace {

struct FechaArquivo {
    // Deleter so the unique_ptr frees the libarchive reader on every return path.
    void operator()(archive* a) const { archive_read_free(a); }
};

QString textoLibarchive(archive* a) {
    const char* t = archive_error_string(a);
    // libarchive may give no message, and a fixed text is used then.
    return t ? QString::fromLocal8Bit(t) : QStringLiteral("erro desconhecido");
}

QString nomeDoMembro(archive_entry* e) {
    // Prefers the UTF-8 name and falls back to the raw name in the local 8-bit encoding; an entry
    // with neither gets an empty name, which the path check in extraiZip refuses.
    if (const char* utf8 = archive_entry_pathname_utf8(e)) return QString::fromUtf8(utf8);
    const char* bruto = archive_entry_pathname(e);
    return bruto ? QString::fromLocal8Bit(bruto) : QString();
}

// The member's path relative to the folder, "/" separated; nullopt when it is absolute or climbs with "..".
// Archives made on Windows may use "\" as separator, so it counts as one.
std::optional<QString> caminhoRelativo(QString nome) {
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (nome.startsWith(QLatin1Char('/'))) return std::nullopt;
    // A drive letter ("C:" or "c:x") counts as absolute too.
    if (nome.size() >= 2 && nome.at(1) == QLatin1Char(':') && nome.at(0).isLetter()) return std::nullopt;
    QStringList partes;
    // Empty and "." parts are dropped, so "./sub//ms.txt" gives "sub/ms.txt"; any ".." part
    // refuses the name, even one that would stay inside.
    for (const QString& p : nome.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1StringView("..")) return std::nullopt;
        if (p != QLatin1StringView(".")) partes << p;
    }
    return partes.join(QLatin1Char('/'));
}

// True when the deepest folder of `caminho` that already exists lies in `pastaCanonica` once links are
// resolved: a linked sub-folder must not carry a member elsewhere.
bool ficaNaPasta(const QString& caminho, const QString& pastaCanonica) {
    QString dir = QFileInfo(caminho).absolutePath();
    // Climbs to the nearest existing ancestor; when absolutePath no longer changes, the root was
    // passed without finding one and the answer is false.
    while (!QFileInfo::exists(dir)) {
        const QString acima = QFileInfo(dir).absolutePath();
        if (acima == dir) return false;
        dir = acima;
    }
    const QString real = QFileInfo(dir).canonicalFilePath();
    // The '/' after pastaCanonica keeps a sibling such as "res2" from passing for "res".
    return real == pastaCanonica || real.startsWith(pastaCanonica + QLatin1Char('/'));
}

// '*' matches any run of characters, '/' included, '?' one character, and the rest literally;
// anchored and case-insensitive, "*.txt" matches "sub/MS.TXT".
QRegularExpression expressaoDoPadrao(const QString& padrao) {
    QString re;
    for (const QChar c : padrao) {
        if (c == QLatin1Char('*'))
            re += QLatin1StringView(".*");
        else if (c == QLatin1Char('?'))
            re += QLatin1Char('.');
        else
            re += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(re),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// A staged member: its destination and the temporary write that confirma moves there.
struct Preparado {
    QString destino;
    std::unique_ptr<GravacaoAtomica> gravacao;
};

} // namespace

ResultadoExtracao extraiZip(const QString& arquivoZip, const QString& pastaDestino,
                            const OpcoesExtracao& opcoes) {
    ResultadoExtracao r;
    const QString nomeZip = QFileInfo(arquivoZip).fileName();
    // Records the error and returns a copy of r, so files already listed stay in r.arquivos.
    const auto falha = [&r](const QString& texto) {
        r.sucesso = false;
        r.erro = texto;
        return r;
    };

    if (!QDir().mkpath(pastaDestino))
        return falha(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(pastaDestino));
    const QDir pasta(pastaDestino);
    // pastaLimpa is the plain absolute path used for the prefix test; pastaCanonica has links
    // resolved, for ficaNaPasta.
    const QString pastaLimpa = QDir::cleanPath(pasta.absolutePath());
    const QString pastaCanonica = QFileInfo(pastaLimpa).canonicalFilePath();

    std::unique_ptr<archive, FechaArquivo> a(archive_read_new());
    archive_read_support_format_zip(a.get());
    // Only the zip format is enabled; 64 KiB is the read block size.
    if (archive_read_open_filename(a.get(), QFile::encodeName(arquivoZip).constData(), 64 * 1024) !=
        ARCHIVE_OK)
        return falha(QStringLiteral("Não foi possível abrir o arquivo compactado \"%1\": %2")
                         .arg(nomeZip, textoLibarchive(a.get())));

    const std::optional<QRegularExpression> filtro =
        opcoes.padrao.isEmpty() ? std::nullopt : std::optional(expressaoDoPadrao(opcoes.padrao));
    std::vector<Preparado> preparados;
    QHash<QString, size_t> indice; // a name repeated in the archive: the last copy wins
    QStringList pastas;
    bool achouMembro = false;

    // First everything goes to temporary files, so that a refusal or a damaged archive found at any
    // member leaves the folder exactly as it was.
    for (;;) {
        archive_entry* e = nullptr;
        const int st = archive_read_next_header(a.get(), &e);
        if (st == ARCHIVE_EOF) break;
        // Warnings are tolerated; only failed or fatal header reads refuse the archive.
        if (st < ARCHIVE_WARN)
            return falha(QStringLiteral("O arquivo compactado \"%1\" está danificado: %2")
                             .arg(nomeZip, textoLibarchive(a.get())));

        const QString nome = nomeDoMembro(e);
        const QString normalizado = QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/'));
        // A member is chosen when it equals opcoes.membro in any case, with '\' read as '/', and
        // matches the pattern; an empty membro or pattern does not narrow the choice.
        const bool escolhido =
            (opcoes.membro.isEmpty() || normalizado.compare(opcoes.membro, Qt::CaseInsensitive) == 0) &&
            (!filtro || filtro->match(normalizado).hasMatch());
        if (!escolhido && !opcoes.todosNaPasta) continue;
        const std::optional<QString> rel = caminhoRelativo(nome);
        const QString destino = rel ? QDir::cleanPath(pastaLimpa + QLatin1Char('/') + *rel) : QString();
        // The cleaned path must lie under the folder as text, and its nearest existing folder must
        // too once links are resolved.
        if (!rel || !destino.startsWith(pastaLimpa + QLatin1Char('/')) ||
            !ficaNaPasta(destino, pastaCanonica))
            return falha(QStringLiteral("O arquivo compactado \"%1\" foi recusado: o item \"%2\" seria "
                                        "gravado fora da pasta \"%3\". Nenhum arquivo foi extraído.")
                             .arg(nomeZip, nome, QDir::toNativeSeparators(pastaLimpa)));
        if (!escolhido) continue;
        achouMembro = true;

        const auto tipo = archive_entry_filetype(e);
        // Folders are only noted here and created in the second phase.
        if (tipo == AE_IFDIR) {
            pastas << destino;
            continue;
        }
        if (tipo != AE_IFREG || archive_entry_hardlink(e)) continue; // links and devices are not created
        if (QFileInfo(destino).isDir())
            return falha(QStringLiteral("Não foi possível gravar \"%1\": já existe uma pasta com esse nome.")
                             .arg(QDir::toNativeSeparators(destino)));

        // In the folder itself, so that the final rename stays on the same file system; the member's own
        // sub-folder may not exist yet.
        auto tmp = std::make_unique<GravacaoAtomica>(destino, pastaLimpa);
        const auto falhaGravacao = [&] {
            return falha(QStringLiteral("Não foi possível gravar na pasta \"%1\": %2")
                             .arg(QDir::toNativeSeparators(pastaLimpa), tmp->erro()));
        };
        if (!tmp->abre()) return falhaGravacao();
        char bloco[64 * 1024];
        qint64 lidos = 0;
        QByteArray conteudo;
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), bloco, sizeof bloco);
            if (n == 0) break;
            if (n < 0)
                return falha(QStringLiteral("O arquivo compactado \"%1\" está danificado: %2")
                                 .arg(nomeZip, textoLibarchive(a.get())));
            lidos += n;
            // The running total is checked before the block is written: with a 16 MiB limit, the
            // 257th 64 KiB block brings lidos to 16842752 and refuses the archive; the message
            // shows the limit in whole MB.
            if (lidos > opcoes.limiteMembro)
                return falha(QStringLiteral("O arquivo compactado \"%1\" foi recusado: o item \"%2\" passa "
                                            "de %3 MB. Nenhum arquivo foi extraído.")
                                 .arg(nomeZip, nome)
                                 .arg(opcoes.limiteMembro / (1024 * 1024)));
            // The content is kept in memory only when a check callback needs it.
            if (opcoes.confere) conteudo.append(bloco, n);
            if (!tmp->grava(QByteArrayView(bloco, n))) return falhaGravacao();
        }
        if (opcoes.confere)
            if (const QString motivo = opcoes.confere(normalizado, conteudo); !motivo.isEmpty())
                return falha(QStringLiteral("O arquivo compactado \"%1\" foi recusado: o item \"%2\" %3. "
                                            "Nenhum arquivo foi extraído.")
                                 .arg(nomeZip, nome, motivo));
        if (!tmp->termina()) return falhaGravacao();

        // A repeated destination replaces the staged write in its first slot, so the last copy's
        // bytes win while the first appearance sets the order.
        if (const auto it = indice.constFind(destino); it != indice.constEnd()) {
            preparados[*it].gravacao = std::move(tmp);
        } else {
            indice.insert(destino, preparados.size());
            preparados.push_back({destino, std::move(tmp)});
        }
    }
    // A named member that never appeared is an error even though the archive read fine; nothing
    // has been confirmed yet.
    if (!opcoes.membro.isEmpty() && !achouMembro)
        return falha(
            QStringLiteral("O arquivo \"%1\" não foi encontrado em \"%2\".").arg(opcoes.membro, nomeZip));

    // Second phase: folder entries first, then each file's parent folder, then the move into
    // place.
    for (const QString& p : pastas)
        if (!QDir().mkpath(p))
            return falha(
                QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(QDir::toNativeSeparators(p)));
    for (Preparado& p : preparados) {
        // A failure here returns with r.arquivos listing the files already moved into place in
        // this loop.
        if (!QDir().mkpath(QFileInfo(p.destino).absolutePath()) || !p.gravacao->confirma())
            return falha(QStringLiteral("Não foi possível substituir o arquivo \"%1\".")
                             .arg(QDir::toNativeSeparators(p.destino)));
        r.arquivos << p.destino;
    }
    r.sucesso = true;
    return r;
}

} // namespace kembra
