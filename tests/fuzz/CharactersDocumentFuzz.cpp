// Fuzzes the reader of the player's characters ("chars.json"): any bytes, never a crash; a document it
// accepts has non-empty, unique character ids and non-empty part ids, and writes back as itself.

#include <set>
#include <string>

#include "characters/TChStoredCharacters.h"
#include "fuzz/FuzzDocument.h"

namespace {

using tolu::charbuilding::TChStoredCharacters;

bool KeepsItsIds(const TChStoredCharacters& document) {
  std::set<std::string> ids;
  for (const auto& character : document.characters) {
    if (character.id.empty() || !ids.insert(character.id).second) return false;
    for (const auto& part : character.parts)
      if (part.id.empty()) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lkfuzz::CheckDocument<TChStoredCharacters>(data, size, KeepsItsIds);
}
