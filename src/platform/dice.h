#pragma once
// Random whole numbers for the games: uniform, both bounds included. One
// per engine, so a test can seed it and replay a game exactly.
#include <cstdint>
#include <random>

namespace cb {

class Dice {
 public:
  Dice() : engine_(std::random_device{}()) {}
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  void seed(std::uint32_t s) { engine_.seed(s); }
  // A whole number from lo to hi, both included; lo when hi < lo.
  int between(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace cb
