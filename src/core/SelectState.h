#pragma once
// The selected entry of a list: its index (-1 when nothing is selected) and its model. "No model" is
// a value-initialised T (nullptr for a pointer model).

#include <utility>

namespace nuvo {

template <class T>
struct SelectState {
  int Idx = -1;
  T Model{};

  SelectState() = default;
  SelectState(int idx, T model) : Idx(idx), Model(std::move(model)) {}

  bool Selected() const { return Idx >= 0; }
  // Back to nothing selected.
  void Reset() {
    Idx = -1;
    Model = T{};
  }
};

}  // namespace nuvo
