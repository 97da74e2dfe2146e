#pragma once
// The ingredient ids the rules read by name: the two halves of a bun, and the id prefixes that sort
// drinks and sides. Ids compare under the standard comparison (trimmed, case-insensitive).

#include <string>
#include <string_view>

#include "core/StringExt.h"

namespace tolu::kitchen {

inline constexpr std::string_view kBunBottom = "bun_bottom";
inline constexpr std::string_view kBunTop = "bun_top";

/// The id begins with prefix (given in lower case) under the standard id comparison.
inline bool HasIdPrefix(const std::string& id, std::string_view prefix) {
  return nuvo::StringExt::Standardize(id).starts_with(prefix);
}

}  // namespace tolu::kitchen
