#pragma once
// Gives the system's touch ids (large, arbitrary 64-bit numbers) the small pointer ids the game sees:
// a finger coming down takes the lowest id not held by another finger, from 0, and gives it back
// when it lifts.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

class TouchIdMap {
 public:
  // The finger's pointer id, taking the lowest free one when the finger holds none yet.
  int Acquire(std::int64_t finger);
  // The finger's pointer id; none when the finger holds none (its press was never seen).
  std::optional<int> Find(std::int64_t finger) const;
  // Gives the finger's id back; returns it, or none when the finger held none.
  std::optional<int> Release(std::int64_t finger);
  // Forgets every finger (the touch device went away).
  void Clear() { _held.clear(); }
  std::size_t Count() const { return _held.size(); }

 private:
  std::vector<std::pair<std::int64_t, int>> _held;
};

}  // namespace platform
