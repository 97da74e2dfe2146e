/*
 * Keeps the held fingers as a short unsorted list of finger and id pairs, searched from the front
 * by each lookup.
 */
#include "platform/input/TouchIdMap.h"

#include <algorithm>

namespace platform {

std::optional<int> TouchIdMap::Find(std::int64_t finger) const {
  for (const auto& [f, id] : _held)
    if (f == finger) return id;
  return std::nullopt;
}

int TouchIdMap::Acquire(std::int64_t finger) {
  if (auto held = Find(finger)) return *held;
  // With ids 0 and 2 held, the search stops at 1, so gaps are filled before the range grows.
  int id = 0;
  while (std::any_of(_held.begin(), _held.end(), [id](const auto& h) { return h.second == id; })) ++id;
  _held.emplace_back(finger, id);
  return id;
}

std::optional<int> TouchIdMap::Release(std::int64_t finger) {
  for (auto it = _held.begin(); it != _held.end(); ++it) {
    if (it->first != finger) continue;
    const int id = it->second;
    _held.erase(it);
    return id;
  }
  return std::nullopt;
}

}  // namespace platform
