/*
 * Picks one of four ids by platform and mode and trims it; a blank id comes out empty.
 */
#include "ads/NAdmobUnitModel.h"

#include "platform/device/PlatformInfo.h"

namespace nuvo {

namespace {
std::string Trimmed(const std::string& s) {
  constexpr const char* kSpace = " \t\n\r\f\v";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  // For " ab " the first kept index is 1 and the last 2, so the length is 2 - 1 + 1 = 2.
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}
}  // namespace

std::string NAdmobUnitModel::GetUnitId(bool isTestMode) const {
  if (platform::PlatformInfo::Current() == platform::RuntimePlatform::IPhonePlayer)
    return Trimmed(isTestMode ? testIdIOS : unitIdIOS);
  return Trimmed(isTestMode ? testIdAndroid : unitIdAndroid);
}

}  // namespace nuvo
