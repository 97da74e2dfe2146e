#include "platform/device/PlatformInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::PlatformInfo;
using platform::RuntimePlatform;

class PlatformInfoTest : public testing::Test {
 protected:
  void TearDown() override {
    PlatformInfo::ResetCurrent();
    PlatformInfo::SetUrlOpener({});
  }
};

TEST_F(PlatformInfoTest, IdentityFollowsTheBuildUnlessSet) {
#if defined(__linux__) && !defined(__ANDROID__)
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

TEST_F(PlatformInfoTest, OnlyWebAndStoreLinksAreOpened) {
  std::vector<std::string> opened;
  PlatformInfo::SetUrlOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  const std::vector<std::string> accepted = {"https://example.com/games", "http://example.com",
                                             "market://details?id=com.example.game",
                                             "itms-apps://apps.apple.com/app/id123", "HTTPS://EXAMPLE.COM"};
  for (const std::string& url : accepted) EXPECT_TRUE(PlatformInfo::OpenUrl(url)) << url;
  EXPECT_EQ(opened, accepted);

  const std::vector<std::string> refused = {"",
                                            "javascript:alert(1)",
                                            "file:///etc/passwd",
                                            "ftp://example.com",
                                            "https://",
                                            "https://example.com/a b",
                                            "https://example.com/\n--flag",
                                            "example.com",
                                            "https://" + std::string(3000, 'a')};
  for (const std::string& url : refused) {
    LogCapture log;
    EXPECT_FALSE(PlatformInfo::OpenUrl(url)) << url;
    ASSERT_EQ(log.Entries().size(), 1U) << url;
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Entries()[0].text.find("Refused"), std::string::npos);
    EXPECT_EQ(log.Entries()[0].text.find('\n'), std::string::npos);
  }
  EXPECT_EQ(opened.size(), accepted.size());
}

TEST_F(PlatformInfoTest, OpenerFailureIsReportedAndHeadlessOpensNothing) {
  PlatformInfo::SetUrlOpener([](const std::string&) { return false; });
  {
    LogCapture log;
    EXPECT_FALSE(PlatformInfo::OpenUrl("https://example.com"));
    EXPECT_TRUE(log.Contains("https://example.com"));
    EXPECT_EQ(log.Entries().at(0).level, LogLevel::Error);
  }
  PlatformInfo::SetUrlOpener({});
  PlatformInfo::SetCurrent(RuntimePlatform::Headless);
  EXPECT_TRUE(PlatformInfo::OpenUrl("https://example.com"));
}

}  // namespace
