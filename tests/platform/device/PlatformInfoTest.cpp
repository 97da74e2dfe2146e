#include "platform/device/PlatformInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Services.h"

namespace {

using platform::PlatformInfo;
using platform::RuntimePlatform;

class PlatformInfoTest : public testing::Test {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;
};

TEST_F(PlatformInfoTest, IdentityFollowsTheBuildUnlessSet) {
#if defined(__linux__) && !defined(__ANDROID__)
  // Has to come before the first SetCurrent below, while the identity is still the build's.
  EXPECT_EQ(PlatformInfo::Current(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(PlatformInfo::Name(), "LinuxPlayer");
#endif
  struct Case {
    RuntimePlatform platform;
    const char* name;
    bool mobile;
  };
  const std::vector<Case> cases = {
      {RuntimePlatform::Android, "Android", true},      {RuntimePlatform::IPhonePlayer, "IPhonePlayer", true},
      {RuntimePlatform::WebGL, "WebGL", false},         {RuntimePlatform::Headless, "Headless", false},
      {RuntimePlatform::WindowsPlayer, "WindowsPlayer", false},
  };
  for (const Case& c : cases) {
    PlatformInfo::SetCurrent(c.platform);
    EXPECT_EQ(PlatformInfo::Name(), c.name);
    EXPECT_EQ(PlatformInfo::IsMobile(), c.mobile) << c.name;
    EXPECT_EQ(PlatformInfo::IsWeb(), c.platform == RuntimePlatform::WebGL) << c.name;
  }
}

}  // namespace
