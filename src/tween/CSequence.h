#pragma once
// Checks an incoming series of items against an expected series: each matching item consumes the
// head of the queue; a mismatch starts the whole series over.

#include <deque>
#include <utility>
#include <vector>

namespace nuvo {

template <class T>
class CSequence {
 public:
  CSequence() = default;
  explicit CSequence(const std::vector<T>& items) { AddSequences(items); }

  // Appends item to the expected series and to the items still expected.
  void AddSequence(const T& item) {
    _initialSequences.push_back(item);
    _sequences.push_back(item);
  }
  // Makes a copy of items the expected series and expects it from its start.
  void AddSequences(const std::vector<T>& items) {
    _initialSequences = items;
    ResetSequences();
  }
  // Expects the whole series again from its start; returns the series.
  const std::vector<T>& ResetSequences() {
    _sequences.assign(_initialSequences.begin(), _initialSequences.end());
    return _initialSequences;
  }
  // Forgets both the series and what was still expected.
  void ClearAll() {
    _sequences.clear();
    _initialSequences.clear();
  }
  const std::vector<T>& GetInitialSequences() const { return _initialSequences; }
  // The number of items still expected.
  int Count() const { return static_cast<int>(_sequences.size()); }

  // The type's own equality.
  static bool Compare(const T& x, const T& y) { return x == y; }

  // True and consumes the head when item is the next expected one. Otherwise false, and the series is
  // expected from its start again (item is not tested against the new head). False when nothing is
  // expected.
  bool MatchesPeek(const T& item) {
    if (_sequences.empty()) return false;
    if (Compare(_sequences.front(), item)) {
      _sequences.pop_front();
      return true;
    }
    ResetSequences();
    return false;
  }
  // Removes and returns the next expected item; a default value when nothing is expected.
  T DequeueSequence() {
    if (_sequences.empty()) return T{};
    T head = std::move(_sequences.front());
    _sequences.pop_front();
    return head;
  }

 private:
  std::deque<T> _sequences;        // still expected, head first
  std::vector<T> _initialSequences;  // the full expected series
};

}  // namespace nuvo
