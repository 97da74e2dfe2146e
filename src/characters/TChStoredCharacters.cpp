#include "characters/TChStoredCharacters.h"

#include <unordered_set>

namespace tolu::charbuilding {

bool TChStoredCharacters::Validate(const TChStoredCharacters& r, std::string* why) {
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < r.characters.size(); ++i) {
    const TChStoredCharacter& c = r.characters[i];
    const std::string at = "characters[" + std::to_string(i) + "]";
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

void TChStoredCharacters::Repair(TChStoredCharacters& r, std::vector<std::string>* problems) {
  std::unordered_set<std::string> seen;
  std::vector<TChStoredCharacter> kept;
  kept.reserve(r.characters.size());
  for (std::size_t i = 0; i < r.characters.size(); ++i) {
    TChStoredCharacter& c = r.characters[i];
    const std::string at = "characters[" + std::to_string(i) + "]";
    if (c.id.empty() || !seen.insert(c.id).second) {
      problems->push_back(at + ".id: " + (c.id.empty() ? "empty" : "\"" + c.id + "\" repeated") + "; left out");
      continue;
    }
    std::vector<CharacterPartModel> parts;
    parts.reserve(c.parts.size());
    for (std::size_t p = 0; p < c.parts.size(); ++p) {
      if (c.parts[p].id.empty()) {
        problems->push_back(at + ".parts[" + std::to_string(p) + "].id: empty; left out");
        continue;
      }
      parts.push_back(std::move(c.parts[p]));
    }
    c.parts = std::move(parts);
    kept.push_back(std::move(c));
  }
  r.characters = std::move(kept);
}

}  // namespace tolu::charbuilding
