#include "platform/storage/Preferences.h"

#include <memory>

#include "platform/base/Services.h"
#include "platform/storage/DataFolder.h"

namespace platform {
namespace {

struct PreferencesState {
  std::unique_ptr<PreferenceStore> store;  // opened on first use, in the data folder of that moment
};
std::unique_ptr<PreferenceStore>& Instance() { return Services::Current().Get<PreferencesState>().store; }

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
