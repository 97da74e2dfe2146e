#pragma once
// One character: an id and its parts in application order. The stored form is
// {"id": ..., "parts": [{"id", "spriteId", "color": {"id", "value"} or null}, ...]}.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharacterPartModel.h"
#include "platform/json/JsonResult.h"

namespace tolu::charbuilding {

class CharacterModel {
 public:
  // Unique id: "Char_" followed by a new short GUID (Base64 without "/", "+" and "=").
  std::string id = NewId();
  // The parts, in application order; each entry is shared with the part components showing it.
  std::vector<CharacterPartModelPtr> parts;

  // The first entry whose id matches (standard comparison); nullptr when none does.
  CharacterPartModelPtr GetPart(std::string_view partId) const;
  // Appends a new entry and returns it.
  CharacterPartModelPtr AddPart(CharacterPartModel part);

  // A fresh character id.
  static std::string NewId();

  // The stored form, one line.
  std::string ToJson() const;
  // A model read from its stored form; a missing id keeps a fresh one, a null part is refused.
  static platform::JsonResult<CharacterModel> FromJson(std::string_view text);
};

using CharacterModelPtr = std::shared_ptr<CharacterModel>;

}  // namespace tolu::charbuilding
