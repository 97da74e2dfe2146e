/*
 * Settles the store once, in the constructor, but asks the platform again at each IsIos and IsWeb
 * call.
 */
#include "shell/ToluPlatformChecker.h"

#include "platform/device/PlatformInfo.h"
#include "platform/resources/Resources.h"

namespace tolu {

ToluPlatformChecker::ToluPlatformChecker() {
  // The store text is not read here, so IsGoogle stays false.
  if (IsIos() || IsWeb()) return;
  if (auto store = platform::Resources::LoadText(StoreResource))
    _isGoogle = store->text.find(GoogleMark) != std::string::npos;
}

bool ToluPlatformChecker::IsIos() const {
  return platform::PlatformInfo::Current() == platform::RuntimePlatform::IPhonePlayer;
}

bool ToluPlatformChecker::IsWeb() const { return platform::PlatformInfo::IsWeb(); }

}  // namespace tolu
