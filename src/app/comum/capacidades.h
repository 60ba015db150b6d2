// Capabilities whose controls stay hidden until they are built: switching one on here shows all of its
// controls (buttons, tiles, panels) at once.
#pragma once

namespace kembra {

enum class Capacidade { Compactador, Loteca, Lotogol, SuperSete, Trevos };

constexpr bool disponivel(Capacidade c) {
    switch (c) {
    case Capacidade::Compactador:
        return true; // "&Compactar"
    case Capacidade::Loteca:
        return true; // its tile
    case Capacidade::Lotogol:
        return true; // its tile
    case Capacidade::SuperSete:
        return true; // its tile
    case Capacidade::Trevos:
        return true; // the trevo panel of the selector
    }
    return false;
}

} // namespace kembra
