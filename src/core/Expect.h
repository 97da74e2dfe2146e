#pragma once
// Reports a broken expectation: an error line in builds with assertions (debug and sanitizer builds,
// where NDEBUG is not set), so a missing system or piece shows up while the game is made. Release builds
// compile the report away and the caller carries on as it would with the piece missing.

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/Log.h"

namespace nuvo {

#ifdef NDEBUG
inline constexpr bool kExpectationsReported = false;
#else
inline constexpr bool kExpectationsReported = true;
#endif

// The readable name of a type, for reports ("tolu::kitchen::mirel::TKMSystem").
std::string TypeName(const std::type_info& type);

inline void ReportBrokenExpectation(std::string_view what) {
  if constexpr (kExpectationsReported) platform::Log::Error("Expectation failed: {}", what);
}

}  // namespace nuvo
