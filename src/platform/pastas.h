// Where the program's folders are: the data it ships (read-only) and the player's own data per user.
#pragma once

#include <QString>

namespace kembra {

// The data installed with the program (`share/kembra`): KEMBRA_DADOS when set, else the folder beside the
// installed program, else the source tree's `data/` for a program run from its build folder. Empty when none exists.
QString pastaDadosInstalados();

// The player's own application data (ledger, log): KEMBRA_DADOS_USUARIO when set, else the system's per-user
// application data folder. Created on demand by the caller.
QString pastaDadosUsuario();

// The work folder (contests, results, matrices). `escolhida` (--pasta-trabalho, or the one saved in
// "Configurações") when not empty; else KEMBRA_PASTA_TRABALHO when set; else the current folder when it already
// holds KEMBRA's data folders, so players who keep their files there keep working; else Documents/KEMBRA.
// Never the program's own folder, which may be read-only. Absolute; the caller creates it.
QString pastaTrabalho(const QString& escolhida = {});

// The log file in the per-user data folder; kept under a size cap by rotation.
QString arquivoRegistro();

} // namespace kembra
