#pragma once
// The builder configuration: per part id, the sprite variants and colour ranges that exist, and the
// resource folders of the part sprites and of the builder's part icons. One instance is shared by
// every character of a scene; it is the source of colours and of random characters. Authored as
// JSON (see TChBuilderConfigLoader).

#include <string>
#include <string_view>
#include <vector>

#include "characters/CharPartSelectionModel.h"
#include "characters/CharacterPartModel.h"
#include "platform/render/Sprite.h"

namespace tolu::charbuilding {

class TChBuilderConfig {
 public:
  // Resource folder of the part sprites; the round ending builds paths under "chars/parts" itself,
  // so this must name that folder.
  std::string partResourcePath = "chars/parts";
  // Resource folder of the builder's part icons.
  std::string partIconPath;
  // One entry per part id, in builder order.
  std::vector<CharPartSelectionModel> partModels;

  // The first entry whose id matches partId (standard comparison); nullptr when none does.
  const CharPartSelectionModel* GetPartModel(std::string_view partId) const;
  const CharPartSelectionModel* GetPartModel(const CharacterPartModel& partModel) const {
    return GetPartModel(partModel.id);
  }
  // The sprite partIconPath/<part id>; nullptr when it is missing.
  platform::SpritePtr GetMainPartIconSprite(const CharacterPartModel& partModel) const;
  // The part's tint: the entry's colour for colorModel when the part id is configured with colour
  // ranges and colorModel is present; opaque white in every other case.
  platform::Color GetPartColor(std::string_view partId, const std::optional<ColorModel>& colorModel) const;
};

}  // namespace tolu::charbuilding
