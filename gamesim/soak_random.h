// The soak's random numbers (soak.cpp): one seeded generator, the same on every platform.
#pragma once

#include <cstddef>
#include <cstdint>

// SplitMix64: small, fast, and the same numbers on every platform and compiler, which the
// standard library's distributions do not promise.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    long long Between(long long low, long long high) {
        return low + static_cast<long long>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    template <typename T, std::size_t N> const T& Pick(const T (&items)[N]) {
        return items[Next() % N];
    }

  private:
    std::uint64_t state_;
};
