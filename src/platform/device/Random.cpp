#include "platform/device/Random.h"

#include "platform/base/Services.h"

namespace platform {
namespace {
// The run's generator, seeded from the system until Seed is called.
struct RandomState {
  std::mt19937_64 gen{std::random_device{}()};
};
std::mt19937_64& Gen() { return Services::Current().Get<RandomState>().gen; }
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
