#pragma once
// Generic operations on lists (std::vector): mapping and folding, loops with index and position
// flags, tolerant look-ups, in-place shuffles and random picks. Random picks use a fresh generator
// seeded from the platform's random source. The tolerant forms (TryGet, First, Last, RemoveLast,
// PickRandom, GetNullable) never read out of range; Swap ignores indices out of range.

#include <array>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/MathExtensions.h"
#include "core/StringExt.h"

namespace nuvo {

struct ListExt {
  // A new list of mapper(item) for every item.
  template <class T, class Mapper>
  static auto Map(const std::vector<T>& list, Mapper&& mapper) {
    std::vector<std::decay_t<decltype(mapper(list.front()))>> out;
    out.reserve(list.size());
    for (const T& item : list) out.push_back(mapper(item));
    return out;
  }

  // reducer(accumulated, item) over the items, starting from initial.
  template <class T, class Acc, class Reducer>
  static Acc Fold(const std::vector<T>& list, Acc initial, Reducer&& reducer) {
    for (const T& item : list) initial = reducer(std::move(initial), item);
    return initial;
  }

  // iterator(item, index) in order.
  template <class List, class Iterator>
  static void Loop(List&& list, Iterator&& iterator) {
    for (std::size_t i = 0; i < list.size(); ++i) iterator(list[i], static_cast<int>(i));
  }

  // iterator(item, index, first, last) in order; first is index 0, last is index count - 1.
  template <class List, class Iterator>
  static void LoopWithPointer(List&& list, Iterator&& iterator) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) iterator(list[i], static_cast<int>(i), i == 0, i + 1 == n);
  }
  // As LoopWithPointer, from the end; the flags still mean index 0 and index count - 1.
  template <class List, class Iterator>
  static void LoopReverse(List&& list, Iterator&& iterator) {
    const std::size_t n = list.size();
    for (std::size_t i = n; i-- > 0;) iterator(list[i], static_cast<int>(i), i == 0, i + 1 == n);
  }

  // Exchanges the items at a and b; nothing when either is out of range.
  template <class T>
  static void Swap(std::vector<T>& list, int a, int b) {
    if (!InRange(list, a) || !InRange(list, b)) return;
    std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
  }

  // In place: for n from count down to 2, a uniform index in [0, n) swapped with index n - 1.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::mt19937 gen = MathExtensions::GetRandom();
    for (std::size_t n = list.size(); n >= 2; --n)
      std::swap(list[std::uniform_int_distribution<std::size_t>(0, n - 1)(gen)], list[n - 1]);
  }

  // Same count and equal items in order.
  template <class T>
  static bool IsEqual(const std::vector<T>& a, const std::vector<T>& b) { return a == b; }

  // Every item of b is in a; with sameSize the counts must match too.
  template <class T>
  static bool IsContain(const std::vector<T>& a, const std::vector<T>& b, bool sameSize = false) {
    if (sameSize && a.size() != b.size()) return false;
    for (const T& item : b)
      if (!Contains(a, item)) return false;
    return true;
  }

  // The first present (non-null) item of a list of pointers or optionals; an empty one when none.
  template <class T>
  static T GetNullable(const std::vector<T>& list) {
    for (const T& item : list)
      if (item) return item;
    return T{};
  }

  // The first / last item, or T{} when the list is empty.
  template <class T>
  static T First(const std::vector<T>& list) { return list.empty() ? T{} : list.front(); }
  template <class T>
  static T Last(const std::vector<T>& list) { return list.empty() ? T{} : list.back(); }

  // The list is missing or empty.
  template <class T>
  static bool IsEmpty(const std::vector<T>* list) { return list == nullptr || list->empty(); }
  template <class T>
  static bool IsEmpty(const std::vector<T>& list) { return list.empty(); }

  // Removes every item that matches predicate and returns them, in their former order.
  template <class T, class Predicate>
  static std::vector<T> RemoveWhere(std::vector<T>& list, Predicate&& predicate) {
    std::vector<T> removed;
    std::vector<T> kept;
    for (T& item : list) (predicate(item) ? removed : kept).push_back(std::move(item));
    list = std::move(kept);
    return removed;
  }

  // found(item) for the first match, else notFound(); true when found.
  template <class T, class Predicate, class Found, class NotFound>
  static bool TryFind(const std::vector<T>& list, Predicate&& predicate, Found&& found, NotFound&& notFound) {
    for (const T& item : list) {
      if (predicate(item)) {
        found(item);
        return true;
      }
    }
    notFound();
    return false;
  }

  // All the lists, one after the other.
  template <class T>
  static std::vector<T> Combine(const std::vector<std::vector<T>>& lists) {
    std::vector<T> out;
    for (const std::vector<T>& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
  }

  // Appends item and returns the stored item.
  template <class T>
  static T& Push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return list.back();
  }

  // Removes and returns the last item; none when the list is empty.
  template <class T>
  static std::optional<T> RemoveLast(std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    std::optional<T> last(std::move(list.back()));
    list.pop_back();
    return last;
  }

  // The item at index, or nullptr when index is out of range.
  template <class T>
  static T* TryGet(std::vector<T>& list, int index) {
    return InRange(list, index) ? &list[static_cast<std::size_t>(index)] : nullptr;
  }
  template <class T>
  static const T* TryGet(const std::vector<T>& list, int index) {
    return InRange(list, index) ? &list[static_cast<std::size_t>(index)] : nullptr;
  }

  template <class T, std::size_t N>
  static std::vector<T> ToList(const std::array<T, N>& array) { return std::vector<T>(array.begin(), array.end()); }

  // The items' text forms joined with separator.
  template <class T>
  static std::string Flatten(const std::vector<T>& list, char separator = ',') {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += separator;
      out += StringExt::ToText(list[i]);
    }
    return out;
  }

  // A uniformly picked item, or nullptr when the list is empty.
  template <class T>
  static T* PickRandom(std::vector<T>& list) { return list.empty() ? nullptr : &list[RandomIndex(list.size())]; }
  template <class T>
  static const T* PickRandom(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[RandomIndex(list.size())];
  }

  // count items at distinct random positions, in draw order; count is clamped to [0, size], so a
  // count beyond the size gives a permutation of the whole list.
  template <class T>
  static std::vector<T> PickRandoms(const std::vector<T>& list, int count) {
    std::vector<T> out;
    for (const int i : MathExtensions::GetUniqueRandomValue(0, static_cast<int>(list.size()), count))
      out.push_back(list[static_cast<std::size_t>(i)]);
    return out;
  }

  // The list is not empty and i is its last index.
  template <class T>
  static bool IsLastIdx(const std::vector<T>& list, int i) {
    return !list.empty() && i == static_cast<int>(list.size()) - 1;
  }

  // Appends item when no element matches predicate; true when it was added.
  template <class T, class Predicate>
  static bool AddIfNotExist(std::vector<T>& list, T item, Predicate&& predicate) {
    if (TrueIf(list, predicate)) return false;
    list.push_back(std::move(item));
    return true;
  }

  // Any element matches predicate.
  template <class T, class Predicate>
  static bool TrueIf(const std::vector<T>& list, Predicate&& predicate) {
    for (const T& item : list)
      if (predicate(item)) return true;
    return false;
  }

  // True when some item occurs twice; first (when given) receives the first item seen a second time.
  template <class T>
  static bool HasDuplicate(const std::vector<T>& sequence, T* first = nullptr) {
    for (std::size_t j = 1; j < sequence.size(); ++j) {
      for (std::size_t i = 0; i < j; ++i) {
        if (sequence[i] == sequence[j]) {
          if (first != nullptr) *first = sequence[j];
          return true;
        }
      }
    }
    return false;
  }

 private:
  template <class T>
  static bool InRange(const std::vector<T>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size();
  }
  template <class T>
  static bool Contains(const std::vector<T>& list, const T& item) {
    for (const T& x : list)
      if (x == item) return true;
    return false;
  }
  static std::size_t RandomIndex(std::size_t size) {
    std::mt19937 gen = MathExtensions::GetRandom();
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(gen);
  }
};

}  // namespace nuvo
