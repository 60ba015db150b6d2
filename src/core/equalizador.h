// Number equalizer: distinct tickets of k positions out of 1..n in which position i appears exactly
// target(i) times, mapped to the player's chosen numbers at the end.
#pragma once

#include "core/aleatorio.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace kembra {

inline constexpr const char* msgEqualizadorNaoExiste = "Não existe ou foi cancelado.";

// The main window's refusals before opening the equalizer; nothing when it may open.
std::optional<std::string> recusaEqualizador(int apostar, int marcado, int fixo, int selecionados);

// Why no set can exist, by counting alone (sum of the targets not a multiple of k, a target above the
// number of distinct tickets holding that position, or above the ticket count); nothing when counting
// allows one.
std::optional<std::string> impossivelPorContagem(int n, int k, const std::vector<int>& alvos);

struct ResultadoEqualizador {
    bool encontrado = false;
    std::vector<std::vector<int>> bilhetes; // positions 1..n, ascending, tickets in lexicographic order
    std::string motivo;                     // counting reason when refused at once, else empty
};

// Searches until a set is found, `parar` is raised, or the search gives up. `alvos` holds n targets.
ResultadoEqualizador equaliza(int n, int k, const std::vector<int>& alvos, Aleatorio& rng,
                              const std::atomic<bool>& parar);

// Tickets as the window's memo shows them: " 01 05 09" (positions, two digits, leading blank).
std::vector<std::string> textoPosicoes(const std::vector<std::vector<int>>& bilhetes);
// Position i becomes numeros[i - 1] (two digits, "00" for 100); the chosen numbers ascending keep the
// tickets ascending.
std::vector<std::string> mapeiaNumeros(const std::vector<std::vector<int>>& bilhetes,
                                       const std::vector<int>& numeros);

} // namespace kembra
