// The platform strings, the studio's links and the link opener.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Services.h"
#include "platform/base/Log.h"
#include "platform/os/LinkOpener.h"
#include "platform/device/PlatformInfo.h"
#include "platform/resources/Resources.h"
#include "platform/storage/TempFolder.h"
#include "shell/ToluConstants.h"
#include "shell/ToluPlatformChecker.h"
#include "shell/ToluPlatformDependentString.h"

namespace tolu {
namespace {

using platform::LinkOpener;
using platform::PlatformInfo;
using platform::RuntimePlatform;

// A resource folder of the test's own, and the platform back to the build's after each test.
class PromoLinksTest : public testing::Test {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;

  void SetUp() override {
    platform::Resources::SetRoot(_folder.Path());
    std::filesystem::create_directories(_folder / "config");
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(_folder / "config" / name) << text;
    platform::Resources::ClearCache();
  }

 private:
  lktest::TempFolder _folder;
};

TEST_F(PromoLinksTest, EachPlatformGetsItsOwnValueAndEveryOtherOneTheGoogleValue) {
  const struct {
    RuntimePlatform platform;
    const char* expected;
  } cases[] = {
      {RuntimePlatform::IPhonePlayer, "i"},  {RuntimePlatform::WebGL, "w"},       {RuntimePlatform::Android, "g"},
      {RuntimePlatform::LinuxPlayer, "g"},   {RuntimePlatform::WindowsPlayer, "g"}, {RuntimePlatform::OSXPlayer, "g"},
      {RuntimePlatform::Headless, "g"},
  };
  for (const auto& c : cases) {
    PlatformInfo::SetCurrent(c.platform);
    // The values are given in the order ios, google, web. The platform is set first, so the result
    // holds whether it is read here or in Get.
    const ToluPlatformDependentString text{"i", "g", "w"};
    EXPECT_EQ(text.Get(), c.expected) << PlatformInfo::Name(c.platform);
  }
}

// IsGoogle needs two things: a platform other than iOS and WebGL, and a store text that contains
// the mark anywhere. "store: GooglePlay" and a trailing newline pass, while another case of
// letters or no text at all does not.
TEST_F(PromoLinksTest, TheStoreTextDecidesGoogleOnlyOffIosAndWeb) {
  const struct {
    RuntimePlatform platform;
    const char* storeText;  // null: no store resource
    bool google;
  } cases[] = {
      {RuntimePlatform::LinuxPlayer, "GooglePlay\n", true},
      {RuntimePlatform::Android, "store: GooglePlay", true},
      {RuntimePlatform::Android, "AmazonAppstore", false},
      {RuntimePlatform::Android, "googleplay", false},  // the mark is matched as written
      {RuntimePlatform::Android, nullptr, false},
      {RuntimePlatform::IPhonePlayer, "GooglePlay", false},
      {RuntimePlatform::WebGL, "GooglePlay", false},
  };
  for (const auto& c : cases) {
    // Each row starts without the store text of the row before, which the null row depends on.
    // Removing a file that does not exist is no error, so the first row passes here too.
    std::filesystem::remove(platform::Resources::Root() / "config" / "store.txt");
    if (c.storeText != nullptr) Write("store.txt", c.storeText);
    // Write clears the cache itself, but the null row skips Write, and a text cached by an earlier
    // row could still answer for the deleted file.
    platform::Resources::ClearCache();
    PlatformInfo::SetCurrent(c.platform);
    const ToluPlatformChecker checker;
    const std::string what = std::string(PlatformInfo::Name(c.platform)) + " / " + (c.storeText ? c.storeText : "none");
    EXPECT_EQ(checker.IsGoogle(), c.google) << what;
    // Amazon is the plain opposite of Google, so iOS, WebGL and a missing store text count as
    // Amazon as well.
    EXPECT_EQ(checker.IsAmazon(), !c.google) << what;
    // Of the platforms in the table only iOS is not Android; Linux and WebGL both answer true.
    EXPECT_EQ(checker.IsAndroid(), c.platform != RuntimePlatform::IPhonePlayer) << what;
  }
}

// A host kept for examples and tests (RFC 2606 and 6761): a store page there is a placeholder.
bool IsPlaceholderHost(const std::string& link) {
  const std::size_t start = link.find("://");
  if (start == std::string::npos) return false;
  std::string host = link.substr(start + 3, link.find_first_of("/?#:", start + 3) - start - 3);
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto endsWith = [&host](const std::string& tail) {
    return host == tail || (host.size() > tail.size() && host.ends_with("." + tail));
  };
  for (const char* reserved : {"example.org", "example.com", "example.net", "example", "test", "invalid", "localhost"})
    if (endsWith(reserved)) return true;
  return false;
}

// Until the game has real store pages its links are empty (their buttons hidden): a placeholder page
// must never be what a grown-up reaches through the gate.
TEST_F(PromoLinksTest, TheShippedLinksAreEmptyOrRealStorePagesAndTheDesktopBuildIsForGoogle) {
  EXPECT_TRUE(IsPlaceholderHost("https://Apps.Example.org/x"));
  EXPECT_TRUE(IsPlaceholderHost("itms-apps://store.links.test"));
  EXPECT_FALSE(IsPlaceholderHost("https://play.google.com/store/apps/details?id=org.example.kitchen"));

  platform::Resources::SetRoot(LK_SOURCE_ASSETS);
  ToluConstants::Reload();
  std::vector<std::string> links;
  for (const ToluPlatformDependentString* each : {&ToluConstants::RateUsUrl(), &ToluConstants::MoreGamesUrl()})
    links.insert(links.end(), {each->ios, each->google, each->web});
  const auto document = platform::Resources::LoadJson(ToluConstants::LinksResource);
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(document->contains("apps"));
  for (const auto& app : (*document)["apps"])
    for (const char* key : {"iosUrl", "googleUrl", "webUrl"}) links.push_back(app.value(key, "?"));
  for (const std::string& link : links) {
    if (link.empty()) continue;
    EXPECT_TRUE(LinkOpener::IsAllowed(link)) << link << ": " << LinkOpener::RefusalReason(link);
    EXPECT_FALSE(IsPlaceholderHost(link)) << link;
  }
  PlatformInfo::SetCurrent(RuntimePlatform::LinuxPlayer);
  EXPECT_TRUE(ToluPlatformChecker().IsGoogle());
}

TEST_F(PromoLinksTest, ALinkTheOpenerWouldRefuseIsLeftOutAtLoadAndAMissingDocumentLeavesAllEmpty) {
  // One good and two refused links under rateUs, and a moreGames entry with google only, so that
  // refused and absent values are both covered.
  Write("links.json", R"json({"rateUs": {"ios": "https://example.org/r/ios", "google": "javascript:alert(1)",
                                     "web": "file:///etc/passwd"},
                          "moreGames": {"google": "market://details?id=org.example.games"}})json");
  {
    platform::LogCapture log;
    // The getter is called right after Reload and inside the capture's scope, so the warnings are
    // caught even if the document is read only on first use.
    ToluConstants::Reload();
    (void)ToluConstants::RateUsUrl();
    EXPECT_TRUE(log.Contains("rateUs.google")) << "the refused value is named";
    EXPECT_TRUE(log.Contains("rateUs.web"));
  }
  // Values are judged one by one: the refused google and web links do not take the good ios link
  // with them.
  EXPECT_EQ(ToluConstants::RateUsUrl().ios, "https://example.org/r/ios");
  EXPECT_EQ(ToluConstants::RateUsUrl().google, "");
  EXPECT_EQ(ToluConstants::RateUsUrl().web, "");
  EXPECT_EQ(ToluConstants::MoreGamesUrl().google, "market://details?id=org.example.games");
  EXPECT_EQ(ToluConstants::MoreGamesUrl().ios, "");

  // The old links can survive in two places, the resource cache and ToluConstants, so deleting the
  // file has to be followed by both ClearCache and Reload.
  std::filesystem::remove(platform::Resources::Root() / "config" / "links.json");
  platform::Resources::ClearCache();
  platform::LogCapture log;
  ToluConstants::Reload();
  (void)ToluConstants::MoreGamesUrl();
  EXPECT_TRUE(log.Contains("No links document"));
  // This link was set a moment ago; a failed load empties it instead of keeping the last good
  // value.
  EXPECT_EQ(ToluConstants::RateUsUrl().ios, "");
}

TEST_F(PromoLinksTest, OnlyWebAndStoreLinksAreHandedOnAndWithoutADisplayTheyAreRecorded) {
  // Tests run on SDL's dummy video driver: nothing can show a page, so links are recorded.
  EXPECT_TRUE(LinkOpener::IsRecording());
  const std::vector<std::string> accepted = {
      "https://example.org/apps/little-bakery/android",
      "HTTP://example.org/a?b=1&c=%20d#top",
      "market://details?id=org.example.bakery",
      "itms-apps://apps.apple.com/app/id123456",
  };
  for (const std::string& url : accepted) EXPECT_TRUE(LinkOpener::Open(url)) << url;
  // The whole list is compared, so links are recorded in order and unchanged: the upper-case
  // scheme stays as written.
  EXPECT_EQ(LinkOpener::Recorded(), accepted);
}

TEST_F(PromoLinksTest, FilesScriptsAndShellLookingTextsAreRefusedWithALogLineAndNeverHandedOn) {
  // The texts fail for different reasons: a scheme not on the list, no scheme, no host, characters
  // a shell would read, a line break, or a percent sign without two hex digits. Some refused
  // schemes are followed by "//", so that alone is not enough. The last one is 8 characters over
  // MaxLength, the length of its scheme part.
  const std::vector<std::string> refused = {
      "",
      "file:///etc/passwd",
      "FILE://localhost/home",
      "javascript:alert(1)",
      "javascript://%0Aalert(1)",
      "data://text/html,hi",
      "intent://scan#Intent;end",
      "rm -rf ~",
      "$(reboot)",
      "https://example.org/; rm -rf ~",
      "https://example.org/`reboot`",
      "https://example.org/\";reboot;\"",
      "https://example.org/a|sh",
      "https://example.org/a\nb",
      "https://example.org/%zz",
      "https://",
      "https:///etc/passwd",
      "ftp://example.org/game",
      "example.org",
      "https://" + std::string(LinkOpener::MaxLength, 'a'),
  };
  // Even with recording forced off, a refused link never reaches the system's opener.
  for (bool recording : {true, false}) {
    LinkOpener::SetRecording(recording);
    for (const std::string& url : refused) {
      // A new capture for each link, so that the count below belongs to this link alone.
      platform::LogCapture log;
      EXPECT_FALSE(LinkOpener::Open(url)) << url;
      EXPECT_FALSE(LinkOpener::RefusalReason(url).empty()) << url;
      // The capture spans both calls above: Open writes its one warning, and RefusalReason must
      // add none.
      ASSERT_EQ(log.Entries().size(), 1U) << url;
      EXPECT_EQ(log.Entries()[0].level, platform::LogLevel::Warning);
      EXPECT_EQ(log.Entries()[0].text.find('\n'), std::string::npos) << "one line, whatever the link holds";
    }
  }
  EXPECT_TRUE(LinkOpener::Recorded().empty());
}

}  // namespace
}  // namespace tolu
