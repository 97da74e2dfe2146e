#pragma once
// The value helpers of Utils: editor-only actions, null-guarded calls and checked casts. Utils is a
// namespace so that the screen helpers (Utils.h) can add to it and include this header.

#include <type_traits>
#include <utility>

namespace nuvo::Utils {

// Does nothing at run time: the action belongs to the scene editor only.
template <class Action>
void EditorOnly(Action&& action) {
  (void)action;
}

// ifNotNull(obj) for a present obj (pointer, smart pointer or optional), else the result type's
// default value.
template <class T, class F>
auto CheckNull(T&& obj, F&& ifNotNull) -> std::decay_t<decltype(ifNotNull(std::forward<T>(obj)))> {
  using Result = std::decay_t<decltype(ifNotNull(std::forward<T>(obj)))>;
  if constexpr (std::is_void_v<Result>) {
    if (obj) ifNotNull(std::forward<T>(obj));
  } else {
    if (obj) return ifNotNull(std::forward<T>(obj));
    return Result{};
  }
}

// Calls success with value converted to To* when value points at a To (or at something derived from
// it); true when it did. A null value never converts.
template <class To, class From, class F>
bool TryCastTo(From* value, F&& success) {
  if (value == nullptr) return false;
  To* converted = nullptr;
  if constexpr (std::is_convertible_v<From*, To*>) {
    converted = value;
  } else {
    static_assert(std::is_polymorphic_v<From>, "a downcast needs a polymorphic source type");
    converted = dynamic_cast<To*>(value);
  }
  if (converted == nullptr) return false;
  success(converted);
  return true;
}

}  // namespace nuvo::Utils
