#pragma once
// Reads the builder configuration from its JSON document (the asset config/chars.json):
//
//   {"partResourcePath": "chars/parts", "partIconPath": "chars/icons",
//    "partModels": [{"id": "head", "path": ["a", "b"],
//                    "colors": [{"id": "brown", "bottomLimit": "#F7D2B0", "topLimit": "#7E4A2C"}]}]}
//
// Colours are hex texts, "RRGGBB" or "RRGGBBAA" with an optional "#"; a missing key keeps its default.
// A malformed colour, an empty part, colour or sprite id refuses the whole document, naming the field.

#include <memory>
#include <string>
#include <string_view>

#include "characters/TChBuilderConfig.h"
#include "platform/json/JsonResult.h"

namespace tolu::charbuilding {

class TChBuilderConfigLoader {
 public:
  // The resource path of the game's configuration.
  static constexpr std::string_view kDefaultPath = "config/chars";

  // The configuration held by JSON text, or why it was refused.
  static platform::JsonResult<TChBuilderConfig> Parse(std::string_view text);
  // The configuration as JSON text (colours as "RRGGBBAA").
  static std::string Write(const TChBuilderConfig& config, bool pretty = true);
  // Makes TChBuilderConfig a resource type (".json"), so loads are cached and shared; again is harmless.
  static void Register();
  // The shared configuration at a resource path; nullptr (after a logged error) when it is missing
  // or refused.
  static std::shared_ptr<const TChBuilderConfig> Load(std::string_view path = kDefaultPath);
};

}  // namespace tolu::charbuilding
