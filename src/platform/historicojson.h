// Draw histories in the public JSON shape: an array of {"concurso": N, "data": "DD/MM/AAAA", "resultado":
// ["01", ...]}, with "resultado_1" and "resultado_2" for Dupla Sena, "time_do_coracao" for Timemania and
// "trevos" for +Milionária. It holds no prize values (nor Dia de Sorte's month).
#pragma once

#include "platform/resultados.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <string>
#include <vector>

namespace kembra {

struct HistoricoJson {
    std::map<std::string, std::vector<TConcurso>> concursos; // per contest code ("DS1", "DS2"), file order
    int lidos = 0;                                           // entries of the array
    std::vector<int> ignorados;                              // entries (1-based) that hold no contest
    std::vector<int> numerosAMais;                           // contests listing more numbers than drawn
};
// A list with more numbers than the draw is kept whole (the history must not stop there) and reported.
// Throws ErroImportacao when the game has no results or the text is not a JSON array.
HistoricoJson leHistoricoJson(const QByteArray& json, const TModalidade& jogo);

// "Importar histórico (JSON)": the contests not yet stored go to Concursos (stored ones are kept), then each
// results file is extended (gravaHistoricoEstendido).
ResultadoImportacao importaHistoricoJson(const QString& pastaTrabalho, const TModalidade& jogo,
                                         const QString& arquivoJson);

} // namespace kembra
