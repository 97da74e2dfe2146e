#pragma once
// A copied list of items to pick from: at random, or in turn (wrapping to the first after the last).

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/device/Random.h"

namespace nuvo {

template <class T>
class NPickableList {
 public:
  NPickableList() = default;
  explicit NPickableList(std::vector<T> items) : _items(std::move(items)) {}

  // A uniformly chosen item; none when the list is empty.
  std::optional<T> Random() const {
    if (_items.empty()) return std::nullopt;
    return _items[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(_items.size())))];
  }
  // The item at the turn counter (0 at first), advancing it; none when the list is empty.
  std::optional<T> Next() {
    if (_items.empty()) return std::nullopt;
    if (_counter >= _items.size()) _counter = 0;
    return _items[_counter++];
  }

  const std::vector<T>& Items() const { return _items; }

 private:
  std::vector<T> _items;
  std::size_t _counter = 0;
};

}  // namespace nuvo
