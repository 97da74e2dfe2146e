#pragma once
// A list of items drawn uniformly at random, with replacement.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/device/Random.h"

namespace nuvo {

template <class T>
class NRandomizer {
 public:
  NRandomizer() = default;
  explicit NRandomizer(std::vector<T> items) : _items(std::move(items)) {}

  // A uniformly chosen item; none when the list is empty.
  std::optional<T> Next() const {
    if (_items.empty()) return std::nullopt;
    return _items[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(_items.size())))];
  }

  const std::vector<T>& Items() const { return _items; }

 private:
  std::vector<T> _items;
};

}  // namespace nuvo
