#pragma once
// The game's one uniform random source. Seeded from the system at start-up, or with --seed so that a
// run repeats exactly. Everything random in the game draws from here, directly or through generators
// seeded from it.

#include <cstdint>
#include <cmath>
#include <random>
#include <utility>

namespace platform {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Seeds from the operating system's entropy (the default at start-up).
  static void SeedFromSystem();

  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform float in [min, max], both ends included (swapped bounds are accepted).
  static float Range(float min, float max);
  // Uniform integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  static std::uint64_t Next64();

  static std::mt19937_64& Engine();
};

}  // namespace platform
