#pragma once
// Stated expectations. A failed one is reported (an error line naming it, see core/Expect.h) in debug
// and sanitizer builds; release builds compile the check away and the caller carries on.

#include <string>
#include <string_view>

#include "core/Expect.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

struct Assert {
  // value is expected to be present (a pointer or handle that converts to true).
  template <class T>
  static void Null(const T& value, std::string_view message = {}) {
    if constexpr (kExpectationsReported)
      if (!static_cast<bool>(value)) ReportBrokenExpectation(message.empty() ? "a value is missing" : message);
  }
  // value is expected to be present on sceneObject.
  template <class T>
  static void Null(const T& value, const platform::SceneObject* sceneObject, std::string_view message) {
    if constexpr (kExpectationsReported)
      if (!static_cast<bool>(value))
        ReportBrokenExpectation((sceneObject != nullptr ? sceneObject->Name() + ": " : std::string()) +
                                std::string(message));
  }
  // condition is expected to hold.
  static void If(bool condition, std::string_view message = {}) {
    if constexpr (kExpectationsReported)
      if (!condition) ReportBrokenExpectation(message.empty() ? "a condition does not hold" : message);
  }
};

}  // namespace nuvo
