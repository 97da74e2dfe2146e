#pragma once
// Several observables watched against fresh readings: Check publishes the first reading that differs
// from its observable and raises OnChange; the later differences wait for the next Check.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/NObservable.h"
#include "platform/base/Event.h"

namespace nuvo {

template <class T>
class NConditional {
 public:
  // One observable per initial value, in order; subscribe to them to hear which entry changed.
  std::vector<NObservable<T>> Values;
  // Raised after a Check published a changed entry.
  platform::Event<> OnChange;

  NConditional() = default;
  explicit NConditional(const std::vector<T>& initial) {
    Values.reserve(initial.size());
    for (const T& v : initial) Values.emplace_back(v);
  }

  // Compares readings with Values index by index. At the first difference that observable gets
  // Next(reading), OnChange is raised and the check stops. Readings of another length than Values,
  // or none at all, are ignored.
  void Check(const std::vector<T>& readings) {
    if (readings.empty() || readings.size() != Values.size()) return;
    for (std::size_t i = 0; i < readings.size(); ++i) {
      if (Values[i].Value == readings[i]) continue;
      Values[i].Next(readings[i]);
      OnChange.Invoke();
      return;
    }
  }
};

}  // namespace nuvo
