/*
 * Draws from one 64-bit Mersenne Twister, made on first use and shared by all callers, so an extra
 * draw in one place shifts what later callers get.
 */
#include "platform/device/Random.h"

namespace platform {
namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 gen{std::random_device{}()};
  return gen;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Gen().seed(seed); }

void Random::SeedFromSystem() {
  std::random_device rd;
  Gen().seed((static_cast<std::uint64_t>(rd()) << 32U) ^ rd());
}

// The distribution excludes its upper bound, so the next float above 1 lets 1 itself come up.
float Random::Value() { return std::uniform_real_distribution<float>(0.0F, std::nextafter(1.0F, 2.0F))(Gen()); }

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  if (min == max) return min;
  const float v = min + (max - min) * Value();
  return v > max ? max : v;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // This distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}

std::uint64_t Random::Next64() { return Gen()(); }

std::mt19937_64& Random::Engine() { return Gen(); }

}  // namespace platform
