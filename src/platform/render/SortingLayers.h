#pragma once
// The named sorting layers. A renderer's `sortingLayer` is the layer's value: lower values draw
// first, and "Default" is 0. The game registers its other layers at start-up.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class SortingLayers {
 public:
  static constexpr int kDefault = 0;

  // Adds a layer drawn at `value`; false (and nothing added) when the name or the value is taken.
  static bool Register(std::string name, int value);
  // Adds a layer above every registered one and returns its value; the existing value when the name is taken.
  static int Append(std::string name);
  // The value of a named layer; none for an unknown name.
  static std::optional<int> ValueOf(std::string_view name);
  // The name of the layer at value; empty when none is registered there.
  static std::string NameOf(int value);
  // Every layer in drawing order (by value).
  static std::vector<std::pair<std::string, int>> All();
  // Back to "Default" alone.
  static void Reset();
};

}  // namespace platform
