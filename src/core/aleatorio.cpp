/*
 * Seeds the default generator from the high-resolution clock's current tick count.
 */
#include "aleatorio.h"

#include <chrono>

namespace kembra {

AleatorioPadrao::AleatorioPadrao()
    : gerador_(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

} // namespace kembra
