#pragma once
// The document the player's characters are saved in ("chars.json"): the selected character's id ("" for
// none) and every character in list order, each with its parts held by value. Ids must be non-empty and
// unique, part ids non-empty: a document that breaks this was not written by the game.

#include <string>
#include <vector>

#include "characters/CharacterPartModel.h"
#include "platform/json/JsonRecord.h"

namespace tolu::charbuilding {

struct TChStoredCharacter {
  std::string id;
  std::vector<CharacterPartModel> parts;

  bool operator==(const TChStoredCharacter&) const = default;
};
LK_JSON_RECORD(TChStoredCharacter, id, parts)

struct TChStoredCharacters {
  std::string selectedId;
  std::vector<TChStoredCharacter> characters;

  bool operator==(const TChStoredCharacters&) const = default;
  // False, with the first fault in why ("characters[2].id: \"Char_1\" repeated"), for a document the
  // game cannot have written.
  static bool Validate(const TChStoredCharacters& r, std::string* why);
  // The repair a loaded document gets instead of a refusal: characters without an id or repeating
  // one, and parts without an id, are left out (each listed in *problems); every other character
  // stays. The result passes Validate.
  static void Repair(TChStoredCharacters& r, std::vector<std::string>* problems);
};
LK_JSON_RECORD(TChStoredCharacters, selectedId, characters)

}  // namespace tolu::charbuilding
