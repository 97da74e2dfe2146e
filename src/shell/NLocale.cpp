#include "shell/NLocale.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"

namespace nuvo {
namespace {

// The resource paths of the text resources directly in folder, sorted by name, each once (a ".txt"
// and a ".json" of the same name are one resource).
std::vector<std::string> TextResourcesIn(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  std::error_code ec;
  // With an error code passed in, a missing or unreadable folder gives an empty list instead of an
  // exception.
  fs::directory_iterator it(platform::Resources::Root() / folder, ec);
  if (ec) return paths;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::path& file = it->path();
    if (!it->is_regular_file(ec) || (file.extension() != ".json" && file.extension() != ".txt")) continue;
    const std::string stem = file.stem().string();
    paths.push_back(folder.empty() ? stem : folder + "/" + stem);
  }
  // Directory order is unspecified, so sorting fixes which document wins a shared language id. It
  // also puts equal names side by side, as unique needs: en.json and en.txt in "locale" both give
  // "locale/en", and one stays.
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

}  // namespace

bool NLocale::LocaleModel::Validate(const LocaleModel& model, std::string* why) {
  if (!model.lang.empty()) return true;
  if (why != nullptr) *why = "lang: must not be empty";
  return false;
}

void NLocale::InitLocaleManager(const std::string& defaultLang) {
  _data.clear();
  const std::vector<std::string> resources = TextResourcesIn(path);
  if (resources.empty()) platform::Log::Error("Locale: no locale documents in '{}'", path);
  for (const std::string& resource : resources) {
    const std::shared_ptr<const platform::TextAsset> text = platform::Resources::LoadText(resource);
    if (!text) continue;
    platform::JsonResult<LocaleModel> read = platform::FromJson<LocaleModel>(text->text);
    if (!read) {
      platform::Log::Error("Locale: {} is left out: {}", resource, read.Error());
      continue;
    }
    LocaleModel model = std::move(read).Value();
    const std::string lang = model.lang;
    _data.insert_or_assign(lang, std::move(model));
  }
  DefaultLang = defaultLang;
  if (!HasLang(DefaultLang)) platform::Log::Error("Locale: can't find {}", DefaultLang);
  SelectedLang = NObservable<std::string>(DefaultLang);
}

std::optional<std::string> NLocale::GetText(const std::string& key) const {
  if (const std::string* text = Find(SelectedLang.Value, key)) return *text;
  if (const std::string* text = Find(DefaultLang, key)) return *text;
  return std::nullopt;
}

bool NLocale::SelectLang(const std::string& lang) {
  if (!HasLang(lang)) return false;
  SelectedLang.Next(lang);
  return true;
}

// Scans in document order, so the first of two equal keys wins. The pointer aims into _data and
// must not be kept across a refill.
const std::string* NLocale::Find(const std::string& lang, const std::string& key) const {
  const auto found = _data.find(lang);
  if (found == _data.end()) return nullptr;
  for (const LocaleTextModel& text : found->second.texts)
    if (text.key == key) return &text.value;
  return nullptr;
}

}  // namespace nuvo
