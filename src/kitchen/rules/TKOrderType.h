#pragma once
// Which part of an order an ingredient belongs to. Stored as its number.

namespace tolu::kitchen {

enum class TKOrderType : int {
  Food = 0,
  Drink = 1,
  Side = 2,
};

}  // namespace tolu::kitchen
