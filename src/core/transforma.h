// Reduces a full (usually filtered) game to tickets that pairwise share fewer than a guarantee.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kembra {

// Keeps each line that shares fewer than `garantia` numbers with every line kept before it; lines of at most
// one character after trimming are skipped. Stops early, with what it kept so far, when `parado` is raised.
// `contagem` (optional) receives the number of lines read so far, every 1024 lines and at the end.
std::vector<std::string>
transforma(const std::vector<std::string>& linhas, int garantia, const std::atomic<bool>& parado,
           const std::function<void(std::size_t lidas, std::size_t mantidas)>& contagem = {});

} // namespace kembra
