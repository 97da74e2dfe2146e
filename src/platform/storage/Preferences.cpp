/*
 * Builds the single store on first use and keeps it until it is reset.
 */
#include "platform/storage/Preferences.h"

#include <memory>

#include "platform/storage/DataFolder.h"

namespace platform {
namespace {

std::unique_ptr<PreferenceStore>& Instance() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

}  // namespace

PreferenceStore& Preferences::Store() {
  auto& store = Instance();
  if (!store) {
    const std::filesystem::path folder = DataFolder::Path();
    // An empty folder must stay an empty path; joining would name a working-directory file.
    store = std::make_unique<PreferenceStore>(folder.empty() ? std::filesystem::path() : folder / "prefs.json");
  }
  return *store;
}

void Preferences::Reset() { Instance().reset(); }

}  // namespace platform
