/*
 * Turns a JSON resource into a shared read-only configuration in three stages: load the text,
 * parse it, validate the result. A failure in either of the first two returns at once with a
 * single error, while validation may report several. Each error starts with the path, and config
 * is set only when there are none.
 */
#include "kitchen/game/GameConfigLoader.h"

#include <utility>

#include "kitchen/game/TKMConstants.h"
#include "kitchen/rules/ValidateGameConfig.h"
#include "platform/json/JsonRecord.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"

namespace tolu::kitchen::mirel {

GameConfigLoad LoadGameConfig(std::string_view path, const std::vector<std::string>& accessorySlots) {
  GameConfigLoad out;
  const std::string name(path);
  const auto text = platform::Resources::LoadText(path);
  if (!text) {
    out.errors.push_back(name + ": the game configuration is missing from " + platform::Resources::Root().string());
    return out;
  }
  platform::JsonResult<TKGameConfig> read = platform::FromJson<TKGameConfig>(text->text);
  if (!read) {
    out.errors.push_back(name + ": the game configuration cannot be read: " + read.Error());
    return out;
  }
  TKGameConfig config = std::move(read).Value();

  ValidateOptions options;
  // Only the keys are needed: they are the mode ids that have a chef.
  for (const auto& [modeId, chef] : TKMConstants::GameCharacters()) options.chefModeIds.push_back(modeId);
  options.accessorySlots = accessorySlots;
  options.resourceExists = [](const std::string& sprite) {
    return !platform::Resources::Find<platform::Sprite>(sprite).empty();
  };
  out.errors = ValidateGameConfig(config, options);
  for (std::string& line : out.errors) line = name + ": " + line;
  // The move comes last because validation still reads config above.
  if (out.errors.empty()) out.config = std::make_shared<const TKGameConfig>(std::move(config));
  return out;
}

}  // namespace tolu::kitchen::mirel
