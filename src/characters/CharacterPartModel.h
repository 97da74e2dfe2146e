#pragma once
// One part of a character: which part components it drives, which sprite variant they show and
// which colour tints them. Entries are shared (std::shared_ptr) between the model and the part
// components, so a change made through a part is seen by whoever holds the model.

#include <memory>
#include <optional>
#include <string>

#include "characters/ColorModel.h"
#include "platform/json/JsonRecord.h"

namespace tolu::charbuilding {

struct CharacterPartModel {
  // Part id, equal to the id of the part components it drives ("hair").
  std::string id;
  // Sprite variant, usually one lower-case letter ("a", "b", ...).
  std::string spriteId;
  // Tint; none means untinted.
  std::optional<ColorModel> color;

  // id + "_" + spriteId: hair with sprite id f is "hair_f".
  std::string SpritePath() const { return id + "_" + spriteId; }
  // A colour is present and names a range.
  bool HasColor() const { return color.has_value() && !color->id.empty(); }

  bool operator==(const CharacterPartModel&) const = default;
};

using CharacterPartModelPtr = std::shared_ptr<CharacterPartModel>;

LK_JSON_RECORD(CharacterPartModel, id, spriteId, color)

}  // namespace tolu::charbuilding
