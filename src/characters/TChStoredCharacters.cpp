#include "characters/TChStoredCharacters.h"

#include <fmt/core.h>
#include <unordered_set>

namespace tolu::charbuilding {

bool TChStoredCharacters::Validate(const TChStoredCharacters& r, std::string* why) {
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < r.characters.size(); ++i) {
    const TChStoredCharacter& c = r.characters[i];
    const std::string at = fmt::format("characters[{}]", i);
    if (c.id.empty() || !seen.insert(c.id).second) {
      if (why != nullptr) *why = c.id.empty() ? at + ".id: empty" : fmt::format("{}.id: \"{}\" repeated", at, c.id);
      return false;
    }
    for (std::size_t p = 0; p < c.parts.size(); ++p)
      if (c.parts[p].id.empty()) {
        if (why != nullptr) *why = fmt::format("{}.parts[{}].id: empty", at, p);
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
    const std::string at = fmt::format("characters[{}]", i);
    if (c.id.empty() || !seen.insert(c.id).second) {
      problems->push_back(c.id.empty() ? at + ".id: empty; left out"
                                       : fmt::format("{}.id: \"{}\" repeated; left out", at, c.id));
      continue;
    }
    std::vector<CharacterPartModel> parts;
    parts.reserve(c.parts.size());
    for (std::size_t p = 0; p < c.parts.size(); ++p) {
      if (c.parts[p].id.empty()) {
        problems->push_back(fmt::format("{}.parts[{}].id: empty; left out", at, p));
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
