// Injectable source of randomness, so runs can be repeated from a seed.
#pragma once

#include <cstdint>
#include <random>

namespace kembra {

class Aleatorio {
public:
    virtual ~Aleatorio() = default;
    // Uniform integer in lo..hi, both included.
    virtual int entre(int lo, int hi) = 0;
};

class AleatorioPadrao final : public Aleatorio {
public:
    // Seeded from the clock.
    AleatorioPadrao();
    explicit AleatorioPadrao(std::uint64_t semente) : gerador_(semente) {}
    int entre(int lo, int hi) override {
        return std::uniform_int_distribution<int>(lo, hi)(gerador_);
    }

private:
    std::mt19937_64 gerador_;
};

} // namespace kembra
