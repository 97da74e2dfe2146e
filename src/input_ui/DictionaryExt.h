#pragma once
// Iteration over maps with a running index.

#include <utility>

namespace nuvo {

struct DictionaryExt {
  // iterator(key, value, index) for every entry, in the map's order.
  template <class Map, class Iterator>
  static void Iterate(Map& map, Iterator&& iterator) {
    int index = 0;
    for (auto& [key, value] : map) iterator(key, value, index++);
  }
};

}  // namespace nuvo
