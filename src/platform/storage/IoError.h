#pragma once
// Private to storage: file-system failures described in words a player or tester can act on.

#include <string>

namespace platform {

// A short description of an errno value: what it means for the player ("the disk is full"), then the
// system's own text in parentheses.
std::string IoErrorText(int err);

}  // namespace platform
