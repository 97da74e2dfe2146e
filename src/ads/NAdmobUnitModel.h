#pragma once
// The ad unit ids of one unit, live and test, per platform (editor data).

#include <string>

#include "platform/json/JsonRecord.h"

namespace nuvo {

struct NAdmobUnitModel {
  std::string unitIdIOS;
  std::string unitIdAndroid;
  std::string testIdIOS;
  std::string testIdAndroid;

  // On iOS the iOS id, on every other platform the Android one; the test id in test mode; without
  // surrounding white space.
  std::string GetUnitId(bool isTestMode) const;
};
LK_JSON_RECORD(NAdmobUnitModel, unitIdIOS, unitIdAndroid, testIdIOS, testIdAndroid)

}  // namespace nuvo
