/*
 * Joins the shipped draw history to the results files in the work folder. semeiaHistorico goes
 * through every results code of the catalogue. For each one it appends, to the work folder's file,
 * the shipped lines past that file's length, and writes through gravaResultados.
 * gravaHistoricoEstendido rebuilds one code's file from the contests in ArmazemConcursos. It keeps
 * the file's lines when the stored contests do not reach that far.
 */
#include "historicoinstalado.h"

#include "core/catalogo.h"
#include "platform/texto.h"

#include <QDir>
#include <QFileInfo>

#include <set>
#include <string>
#include <vector>

namespace kembra {

namespace {

QString qs(std::string_view s) {
    // A string_view need not end in a null, so the length is passed explicitly.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Every results code of the catalogue, once.
std::set<std::string> codigosResultados() {
    // A set drops codes that several modalities share and sorts them, so files are handled in code
    // order.
    std::set<std::string> r;
    for (const TModalidade& m : modalidades())
        for (const std::string_view c : {m.codigoResultados, m.codigoResultados2})
            if (!c.empty()) r.insert(std::string(c));
    return r;
}

} // namespace

QString pastaHistoricoInstalado(const QString& pastaDados) {
    if (pastaDados.isEmpty()) return {};
    const QString pasta = QDir(pastaDados).filePath(QStringLiteral("resultados"));
    return QFileInfo(pasta).isDir() ? pasta : QString();
}

int concursosNoArquivo(const QString& pastaTrabalho, std::string_view codigo) {
    const auto linhas = leResultados(pastaTrabalho, codigo);
    // A missing or unreadable file counts as 0 contests.
    return linhas ? static_cast<int>(linhas->size()) : 0;
}

Semeadura semeiaHistorico(const QString& pastaTrabalho, const QString& pastaInstalada) {
    Semeadura s;
    if (pastaInstalada.isEmpty()) return s;
    for (const std::string& codigo : codigosResultados()) {
        const QString instalado =
            QDir(pastaInstalada).filePath(qs(codigo).toLower() + QStringLiteral(".txt"));
        if (!QFileInfo(instalado).isFile()) continue;
        const QString proprio = arquivoResultados(pastaTrabalho, codigo);
        std::vector<std::string> linhas;
        // With no own file yet, `linhas` stays empty, so every shipped line is written and the
        // file is created.
        if (!proprio.isEmpty()) {
            const auto lidas = leResultados(pastaTrabalho, codigo);
            if (!lidas) continue; // unreadable: the player's, never replaced blindly
            linhas = *lidas;
        }
        QStringList novas;
        // The shipped file must be strictly longer: with 2800 own lines and 2810 shipped, the ten
        // lines at positions 2800..2809 are appended. An equal or shorter file is skipped.
        if (!leArquivoTexto(instalado, novas) || novas.size() <= static_cast<qsizetype>(linhas.size())) continue;
        const std::size_t antes = linhas.size();
        for (qsizetype i = static_cast<qsizetype>(antes); i < novas.size(); ++i)
            linhas.push_back(novas[i].toStdString());
        QString erro;
        if (!gravaResultados(pastaTrabalho, codigo, linhas, &erro)) {
            // Only the first failure's reason is kept; the other codes are still tried.
            if (s.erro.isEmpty()) s.erro = erro;
            continue;
        }
        s.arquivos << arquivoResultados(pastaTrabalho, codigo);
        // Counts only the appended lines, not the ones already in the file.
        s.linhas += static_cast<int>(linhas.size() - antes);
    }
    return s;
}

HistoricoGravado gravaHistoricoEstendido(const QString& pastaTrabalho, std::string_view codigo) {
    // A missing or unreadable file is taken as empty.
    const std::vector<std::string> arquivo =
        leResultados(pastaTrabalho, codigo).value_or(std::vector<std::string>{});
    const auto concursos = ArmazemConcursos(pastaTrabalho).todos(codigo);
    Historico h = montaHistorico(codigo, concursos);
    // With nothing stored and no file, gravaHistorico decides what to write and report.
    if (h.linhas.empty() && arquivo.empty()) return gravaHistorico(pastaTrabalho, codigo); // its message
    // When the store holds fewer contests than the file has lines, the file's lines stay and
    // stored contests numbered after them are appended. They stop at the first gap or the first
    // contest linhaResultado leaves empty. With 2800 lines and stored 2801, 2802 and 2804, only
    // 2801 and 2802 are added.
    if (h.linhas.size() < arquivo.size()) {
        h.linhas = arquivo;
        for (int n = static_cast<int>(arquivo.size()) + 1;; ++n) {
            const auto it = concursos.find(n);
            std::string l = it == concursos.end() ? std::string() : linhaResultado(codigo, it->second);
            if (l.empty()) break;
            h.linhas.push_back(std::move(l));
        }
    }
    HistoricoGravado g;
    g.linhas = static_cast<int>(h.linhas.size());
    // The file holds contests 1..n, so the next one to fetch is n+1.
    g.primeiroAusente = g.linhas + 1;
    // An unchanged history is not rewritten and still counts as success.
    g.sucesso = h.linhas == arquivo || gravaResultados(pastaTrabalho, codigo, h.linhas, &g.erro);
    return g;
}

} // namespace kembra
