#include "characters/TChBuilderConfigLoader.h"

#include <fmt/core.h>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "input_ui/ColorExt.h"
#include "platform/base/Log.h"
#include "platform/base/Services.h"
#include "platform/json/JsonRecord.h"
#include "platform/resources/Resources.h"

namespace tolu::charbuilding {
namespace {

// Stores the reason if the caller wants one and returns false, so a Validate can refuse in a
// single return statement.
bool Refuse(std::string* why, std::string text) {
  if (why != nullptr) *why = std::move(text);
  return false;
}

// The stored forms: the records with colours as hex texts.
struct ColorRangeRecord {
  std::string id;
  // A range that names no limits is opaque white at both ends. The id has no such default: left
  // out, it stays empty and Validate refuses it.
  std::string bottomLimit = "FFFFFFFF";
  std::string topLimit = "FFFFFFFF";

  static bool Validate(const ColorRangeRecord& r, std::string* why) {
    if (r.id.empty()) return Refuse(why, "id: must not be empty");
    if (!nuvo::ColorExt::TryHexToColor(r.bottomLimit))
      return Refuse(why, fmt::format("bottomLimit: \"{}\" is not a hex colour", r.bottomLimit));
    if (!nuvo::ColorExt::TryHexToColor(r.topLimit))
      return Refuse(why, fmt::format("topLimit: \"{}\" is not a hex colour", r.topLimit));
    return true;
  }
};
LK_JSON_RECORD(ColorRangeRecord, id, bottomLimit, topLimit)

struct PartSelectionRecord {
  std::string id;
  std::vector<ColorRangeRecord> colors;
  std::vector<std::string> path;

  static bool Validate(const PartSelectionRecord& r, std::string* why) {
    if (r.id.empty()) return Refuse(why, "id: must not be empty");
    for (std::size_t i = 0; i < r.path.size(); ++i)
      if (r.path[i].empty()) return Refuse(why, fmt::format("path[{}]: must not be empty", i));
    return true;
  }
};
LK_JSON_RECORD(PartSelectionRecord, id, colors, path)

struct BuilderConfigRecord {
  std::string partResourcePath = "chars/parts";
  std::string partIconPath;
  std::vector<PartSelectionRecord> partModels;
};
LK_JSON_RECORD(BuilderConfigRecord, partResourcePath, partIconPath, partModels)

std::shared_ptr<const TChBuilderConfig> LoadFile(const std::filesystem::path& file, const std::string& path) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    platform::Log::Error("Cannot read the character configuration {}", file.string());
    return nullptr;
  }
  platform::JsonResult<TChBuilderConfig> read = TChBuilderConfigLoader::Parse(text.str());
  if (!read) {
    platform::Log::Error("Refused the character configuration {}: {}", path, read.Error());
    return nullptr;
  }
  return std::make_shared<const TChBuilderConfig>(std::move(read).Value());
}

}  // namespace

platform::JsonResult<TChBuilderConfig> TChBuilderConfigLoader::Parse(std::string_view text) {
  auto read = platform::FromJson<BuilderConfigRecord>(text);
  if (!read) return platform::JsonResult<TChBuilderConfig>::Failure(read.Error());
  TChBuilderConfig config;
  config.partResourcePath = std::move(read.Value().partResourcePath);
  config.partIconPath = std::move(read.Value().partIconPath);
  for (PartSelectionRecord& part : read.Value().partModels) {
    CharPartSelectionModel model;
    model.id = std::move(part.id);
    model.path = std::move(part.path);
    // Relies on the limits having passed ColorRangeRecord's Validate. Ranges keep their document
    // order, which matters because the first one is the part's default colour.
    for (const ColorRangeRecord& range : part.colors)
      model.colors.push_back({range.id, nuvo::ColorExt::HexToColor(range.bottomLimit),
                              nuvo::ColorExt::HexToColor(range.topLimit)});
    config.partModels.push_back(std::move(model));
  }
  return platform::JsonResult<TChBuilderConfig>::Success(std::move(config));
}

// Colours are rewritten in one form: a limit read as "#F7D2B0" comes out with eight digits and no
// "#".
std::string TChBuilderConfigLoader::Write(const TChBuilderConfig& config, bool pretty) {
  BuilderConfigRecord record{config.partResourcePath, config.partIconPath, {}};
  for (const CharPartSelectionModel& model : config.partModels) {
    PartSelectionRecord part{model.id, {}, model.path};
    for (const TChColorRangeData& range : model.colors)
      part.colors.push_back({range.id, nuvo::ColorExt::ColorToHex(range.bottomLimit),
                             nuvo::ColorExt::ColorToHex(range.topLimit)});
    record.partModels.push_back(std::move(part));
  }
  return platform::ToJson(record, pretty);
}

void TChBuilderConfigLoader::Register() {
  platform::Resources::RegisterLoader<TChBuilderConfig>({".json"}, LoadFile);
}

std::shared_ptr<const TChBuilderConfig> TChBuilderConfigLoader::Load(std::string_view path) {
  struct LoaderRegistered {
    bool done = false;  // once per run's resource registry
  };
  if (bool& done = platform::Services::Current().Get<LoaderRegistered>().done; !done) {
    Register();
    done = true;
  }
  std::shared_ptr<const TChBuilderConfig> config = platform::Resources::Load<TChBuilderConfig>(path);
  if (!config && platform::Resources::Find<TChBuilderConfig>(path).empty())
    platform::Log::Error("The character configuration {} is missing", path);
  return config;
}

}  // namespace tolu::charbuilding
