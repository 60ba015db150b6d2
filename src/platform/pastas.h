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

} // namespace kembra
