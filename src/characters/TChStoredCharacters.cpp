/*
 * Checks a character document in list order and stops at the first fault, which is the one why
 * describes; why may be null.
 */
#include "characters/TChStoredCharacters.h"

#include <unordered_set>

namespace tolu::charbuilding {

bool TChStoredCharacters::Validate(const TChStoredCharacters& r, std::string* why) {
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < r.characters.size(); ++i) {
    const TChStoredCharacter& c = r.characters[i];
    const std::string at = "characters[" + std::to_string(i) + "]";
    // insert reports false for an id already seen, so the later entry is blamed: A, B, A fails at
    // characters[2].
    if (c.id.empty() || !seen.insert(c.id).second) {
      if (why != nullptr) *why = at + ".id: " + (c.id.empty() ? "empty" : "\"" + c.id + "\" repeated");
      return false;
    }
    for (std::size_t p = 0; p < c.parts.size(); ++p)
      if (c.parts[p].id.empty()) {
        if (why != nullptr) *why = at + ".parts[" + std::to_string(p) + "].id: empty";
        return false;
      }
  }
  return true;
}

}  // namespace tolu::charbuilding
