// The program's log, for a player to send when asking for help: downloads, saves, refusals and errors with
// the system's reason, one dated line each, in the per-user data folder. File names only: the home folder
// in a path is written as "~".
#pragma once

#include <QString>

namespace kembra {

void anota(const QString& evento);

// Past this size the log becomes kembra.log.1 (replacing the older one) and a new one starts.
inline constexpr qint64 kTamanhoMaximoDiario = 512 * 1024;

} // namespace kembra
