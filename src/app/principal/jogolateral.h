// The side games whose tiles open a window of their own instead of selecting the game.
#pragma once

namespace kembra {

enum class JogoLateral { Loteca, Lotogol, SuperSete };

} // namespace kembra
