// The operator's results API answers for Loteca and Super Sete, turned into what their windows keep.
#pragma once

#include "core/loteca.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace kembra {

// "/portaldeloterias/api/loteca/" alone (newest contest) or followed by the contest number; likewise
// supersete.
std::string caminhoApiLoteca(std::optional<int> concurso = {});
std::string caminhoApiSuperSete(std::optional<int> concurso = {});

// `listaResultadoEquipeEsportiva` by `nuSequencial`: both teams (accents removed) and the result column from
// the goals (none while a match has no goals). Nullopt with the reason when the answer is not a Loteca
// result.
std::optional<ResultadoLoteca> resultadoLotecaDaApi(const QByteArray& json, QString* erro = nullptr);

struct ResultadoSuperSete {
    int concurso = 0;
    std::string data;
    std::vector<int> digitos; // column 1 … 7
};
// `listaDezenas` in column order.
std::optional<ResultadoSuperSete> resultadoSuperSeteDaApi(const QByteArray& json, QString* erro = nullptr);

} // namespace kembra
