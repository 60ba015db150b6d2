/*
 * Builds the request paths of the operator's results API for Loteca and Super Sete and turns the
 * JSON answers into result structures. Both parsers start from `objeto`, which accepts only a JSON
 * object at the root. The Loteca parser requires a positive contest number and exactly
 * kJogosLoteca matches, orders the matches and fills names and columns from them. The Super Sete
 * parser collects digits until the first bad entry and accepts only seven.
 */
#include "apilaterais.h"

#include "core/concursos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace kembra {

namespace {

// With a contest the number follows the slash, e.g. 123 gives "/portaldeloterias/api/loteca/123";
// without one the path ends at the slash.
std::string caminho(const char* jogo, std::optional<int> concurso) {
    std::string c = std::string("/portaldeloterias/api/") + jogo + "/";
    if (concurso) c += std::to_string(*concurso);
    return c;
}

// Invalid JSON, an empty body or a root array all give nullopt with the same message.
std::optional<QJsonObject> objeto(const QByteArray& json, QString* erro) {
    QJsonParseError e{};
    const auto doc = QJsonDocument::fromJson(json, &e);
    if (!doc.isObject()) {
        if (erro) *erro = QStringLiteral("Resposta do servidor em formato inesperado.");
        return std::nullopt;
    }
    return doc.object();
}

bool falha(QString* erro, const char* texto) {
    if (erro) *erro = QString::fromUtf8(texto);
    return false;
}

} // namespace

std::string caminhoApiLoteca(std::optional<int> concurso) {
    return caminho("loteca", concurso);
}

std::string caminhoApiSuperSete(std::optional<int> concurso) {
    return caminho("supersete", concurso);
}

std::optional<ResultadoLoteca> resultadoLotecaDaApi(const QByteArray& json, QString* erro) {
    const auto o = objeto(json, erro);
    if (!o) return std::nullopt;
    const QJsonArray jogos = o->value(QStringLiteral("listaResultadoEquipeEsportiva")).toArray();
    const int numero = o->value(QStringLiteral("numero")).toInt();
    // A missing "numero" reads as 0, so it fails here together with a wrong match count.
    if (numero <= 0 || jogos.size() != kJogosLoteca) {
        falha(erro, "A resposta do servidor não traz os 14 jogos da Loteca.");
        return std::nullopt;
    }
    ResultadoLoteca r;
    r.concurso = numero;
    r.data = o->value(QStringLiteral("dataApuracao")).toString().trimmed().toStdString();
    // The prize estimate of the next contest, written as the other downloads write values.
    if (const auto estimativa = o->value(QStringLiteral("valorEstimadoProximoConcurso")); estimativa.isDouble())
        r.estimativa = textoValor(estimativa.toDouble());
    std::vector<QJsonObject> ordem;
    for (const auto& j : jogos)
        ordem.push_back(j.toObject());
    // The order is by nuSequencial, not array order; a missing nuSequencial reads as 0, and
    // stable_sort keeps array order among equal keys.
    std::stable_sort(ordem.begin(), ordem.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(QStringLiteral("nuSequencial")).toInt() <
               b.value(QStringLiteral("nuSequencial")).toInt();
    });
    // ordem holds exactly kJogosLoteca entries, checked above, so i stays below that count.
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const auto& j = ordem[i];
        const auto nome = [&](const char* chave) {
            return removeacentos(j.value(QLatin1StringView(chave)).toString().simplified().toStdString());
        };
        r.time1[i] = nome("nomeEquipeUm");
        r.time2[i] = nome("nomeEquipeDois");
        const auto g1 = j.value(QStringLiteral("nuGolEquipeUm"));
        const auto g2 = j.value(QStringLiteral("nuGolEquipeDois"));
        // When either score is not a number, for example null for a match not yet played, the
        // column keeps its default.
        if (g1.isDouble() && g2.isDouble()) r.coluna[i] = colunaDosGols(g1.toInt(), g2.toInt());
    }
    return r;
}

std::optional<ResultadoSuperSete> resultadoSuperSeteDaApi(const QByteArray& json, QString* erro) {
    const auto o = objeto(json, erro);
    if (!o) return std::nullopt;
    ResultadoSuperSete r;
    r.concurso = o->value(QStringLiteral("numero")).toInt();
    r.data = o->value(QStringLiteral("dataApuracao")).toString().trimmed().toStdString();
    for (const auto& d : o->value(QStringLiteral("listaDezenas")).toArray()) {
        bool ok = false;
        // Digits come as numbers or as text: " 3 " gives 3. A non-integral number such as 3.5
        // makes toInt return -1, which the next line rejects.
        const int v = d.isDouble() ? d.toInt(-1) : d.toString().trimmed().toInt(&ok);
        // The first bad entry ends the list, so any digits after it are dropped and the count
        // check below fails unless seven came before.
        if ((!d.isDouble() && !ok) || v < 0 || v > 9) break;
        r.digitos.push_back(v);
    }
    if (r.concurso <= 0 || r.digitos.size() != 7) {
        falha(erro, "A resposta do servidor não traz os sete números da Super Sete.");
        return std::nullopt;
    }
    return r;
}

} // namespace kembra
