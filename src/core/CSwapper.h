#pragma once
// Exchanges the swap data of two swappables.

#include <utility>

#include "core/ISwappable.h"

namespace nuvo {

template <class T>
class CSwapper {
 public:
  // Reads both, then gives a the data of b and b the data of a, writing a first. Nothing happens
  // when a and b are the same object.
  static void SetSwap(ISwappable<T>& a, ISwappable<T>& b) {
    if (&a == &b) return;
    T dataA = a.GetSwapData();
    T dataB = b.GetSwapData();
    a.SetSwapData(std::move(dataB));
    b.SetSwapData(std::move(dataA));
  }
};

}  // namespace nuvo
