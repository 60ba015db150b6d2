/*
 * Turns a JSON draw history into contests and imports them. leHistoricoJson checks each array
 * entry against the game's API entry and groups the contests by contest code, with the second draw
 * under the second code. importaHistoricoJson reads the file and stores each contest
 * ArmazemConcursos does not yet hold. After all are stored, it rewrites each code's results file
 * with gravaHistoricoEstendido and builds the message. Entries that fail the checks are recorded
 * by position and skipped, not treated as errors.
 */
#include "historicojson.h"

#include "core/bilhete.h"
#include "platform/historicoinstalado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace kembra {

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// "01 02 ..." from a list of at least n numbers 0..100 given as texts or integers; empty otherwise. A longer
// list (the data set has one Timemania contest with eight) is kept as it came and flagged in `aMais`.
std::optional<std::string> dezenasDe(const QJsonValue& v, int n, bool* aMais = nullptr) {
    // Without `aMais` the list must hold exactly n items; with it, at least n. The trevos call
    // passes no pointer, so it needs exactly two.
    if (!v.isArray() || v.toArray().size() < n || (!aMais && v.toArray().size() != n)) return std::nullopt;
    if (aMais) *aMais = v.toArray().size() > n;
    std::string r;
    for (const QJsonValue& e : v.toArray()) {
        std::optional<long long> x;
        if (e.isString()) x = leInteiro(e.toString().toStdString());
        else if (e.isDouble() && e.toDouble() == static_cast<double>(e.toInt(-1))) x = e.toInt();
        if (!x || *x < 0 || *x > 100) return std::nullopt;
        // Each number is appended after a space, so the text begins with one: [1, "2"] gives " " +
        // doisdigitos(1) + " " + doisdigitos(2).
        r += ' ' + doisdigitos(static_cast<int>(*x));
    }
    return r;
}

} // namespace

HistoricoJson leHistoricoJson(const QByteArray& json, const TModalidade& jogo) {
    const JogoApi* api = jogoApi(jogo);
    // A game with no API entry cannot be imported at all.
    if (!api) throw ErroImportacao(std::string(kSemResultadosModalidade));
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isArray())
        throw ErroImportacao("O arquivo não é um histórico em JSON (uma lista de concursos).");
    const ExtraConcurso extra = extraDoCodigo(api->codigo);
    // For the trevos game the two trevos are counted in api->dezenas but listed apart, so
    // "resultado" must hold two fewer numbers.
    const int dezenas = api->dezenas - (extra == ExtraConcurso::Trevos ? 2 : 0);
    // A second code means two draws per contest, read from "resultado_1" and "resultado_2".
    const bool dois = !api->codigoSegundo.empty();

    HistoricoJson h;
    for (const QJsonValue& valor : doc.array()) {
        // Counted before the checks, so the values pushed to `ignorados` are 1-based positions in
        // the array.
        ++h.lidos;
        const QJsonObject o = valor.toObject();
        const QJsonValue numero = o.value(QLatin1StringView("concurso"));
        const auto data = leData(o.value(QLatin1StringView("data")).toString().toStdString());
        bool aMais = false, aMaisSegundo = false;
        const auto primeiro =
            dezenasDe(o.value(QLatin1StringView(dois ? "resultado_1" : "resultado")), dezenas, &aMais);
        const auto segundo = dois ? dezenasDe(o.value(QLatin1StringView("resultado_2")), dezenas, &aMaisSegundo)
                                  : std::optional<std::string>();
        // Games without trevos get an empty string rather than nullopt, so the check below passes
        // and nothing is appended to the numbers.
        const auto trevos = extra == ExtraConcurso::Trevos
                                ? dezenasDe(o.value(QLatin1StringView("trevos")), 2)
                                : std::optional<std::string>(std::string());
        // Only the first draw can reject an entry; a bad second draw just leaves that draw out. A
        // fractional "concurso" reads as 0 through toInt and is rejected by the lower bound.
        if (!numero.isDouble() || numero.toInt() < 1 || !data || !primeiro || !trevos) {
            h.ignorados.push_back(h.lidos);
            continue;
        }
        if (aMais || aMaisSegundo) h.numerosAMais.push_back(numero.toInt());
        TConcurso c;
        c.numero = std::to_string(numero.toInt());
        c.dataApuracao = textoData(*data);
        // The trevos text starts with a space, so it joins the numbers as a separate field.
        c.listaDezenas = normalizaDezenas(*primeiro) + *trevos;
        if (extra == ExtraConcurso::Time)
            c.nomeTimeCoracaoMesSorte = textoClube(o.value(QLatin1StringView("time_do_coracao")).toString().toStdString());
        else if (extra == ExtraConcurso::Trevos)
            c.nomeTimeCoracaoMesSorte = std::string(apara(*trevos));
        // Dia de Sorte's month is not in this shape: left empty for the contest download to fill.
        h.concursos[std::string(api->codigo)].push_back(c);
        // The second draw reuses `c`, keeping its number, date and extra field, and replaces only
        // the numbers.
        if (segundo) {
            c.listaDezenas = normalizaDezenas(*segundo);
            h.concursos[std::string(api->codigoSegundo)].push_back(c);
        }
    }
    return h;
}

ResultadoImportacao importaHistoricoJson(const QString& pastaTrabalho, const TModalidade& jogo,
                                         const QString& arquivoJson) {
    // `sucesso` stays false on every early return.
    ResultadoImportacao r;
    QFile f(arquivoJson);
    if (!f.open(QIODevice::ReadOnly)) {
        r.mensagem = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivoJson, f.errorString());
        return r;
    }
    HistoricoJson h;
    try {
        h = leHistoricoJson(f.readAll(), jogo);
    } catch (const ErroImportacao& e) {
        r.mensagem = QString::fromUtf8(e.what());
        return r;
    }
    // Skipped positions are reported even when a later step fails.
    r.ignoradas = h.ignorados;
    const ArmazemConcursos armazem(pastaTrabalho);
    if (!armazem.criaPasta()) {
        r.mensagem = QStringLiteral("Erro ao criar a pasta chamada %1. ")
                         .arg(QDir::toNativeSeparators(armazem.pasta()));
        return r;
    }
    // Cannot be null here, because leHistoricoJson throws for a game without an API entry.
    const std::string_view principal = jogoApi(jogo)->codigo;
    for (const auto& [codigo, concursos] : h.concursos) {
        for (const TConcurso& c : concursos) {
            // Only the main code's contests are counted, so a second draw adds nothing to either
            // total.
            if (codigo == principal) ++r.concursos;
            // A stored contest (downloaded, typed) is worth more than this copy.
            if (armazem.existe(codigo, qs(c.numero))) continue;
            // The first failed write stops the import; contests already written stay stored.
            if (!armazem.gravaNovo(codigo, c)) {
                r.mensagem = qs(mensagemErroGravar(
                    QDir::toNativeSeparators(armazem.caminho(codigo, qs(c.numero))).toStdString()));
                return r;
            }
            if (codigo == principal) ++r.novos;
        }
    }
    // The results files are rewritten only after every contest is stored, so
    // gravaHistoricoEstendido sees them all.
    QString arquivos;
    for (const auto& [codigo, concursos] : h.concursos) {
        const HistoricoGravado g = gravaHistoricoEstendido(pastaTrabalho, codigo);
        if (!g.sucesso) {
            r.mensagem = g.erro;
            return r;
        }
        if (codigo == principal) r.linhasResultados = g.linhas;
        arquivos += (arquivos.isEmpty() ? QString() : QStringLiteral(", ")) +
                    QFileInfo(arquivoResultados(pastaTrabalho, codigo)).fileName();
    }
    // With no contests both loops above did nothing, so the answer is a failure naming the file.
    if (h.concursos.empty()) {
        r.mensagem = QStringLiteral("Nenhum concurso no arquivo %1.").arg(QFileInfo(arquivoJson).fileName());
        return r;
    }
    r.sucesso = true;
    r.mensagem = QStringLiteral("%1 concursos lidos, %2 novos; %3 linhas em %4.")
                     .arg(r.concursos)
                     .arg(r.novos)
                     .arg(r.linhasResultados)
                     .arg(arquivos);
    // Lists the contest numbers whose lists were longer than the draw, so the player can check
    // them.
    if (!h.numerosAMais.empty()) {
        QStringList numeros;
        for (const int n : h.numerosAMais)
            numeros << QString::number(n);
        r.mensagem += QStringLiteral(" Concursos com mais números que o sorteio, mantidos como vieram: %1.")
                          .arg(numeros.join(QStringLiteral(", ")));
    }
    return r;
}

} // namespace kembra
