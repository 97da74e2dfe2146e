#pragma once
// The links a test taps: while a TestLinks lives, the links document of tests/fixtures/links (store
// pages on a test host for every platform, and the three promoted games) stands in for the shipped
// one, whose links stay empty until the game has real store pages; every other resource still
// comes from the resource root. Needs LK_TEST_LINKS_DIR, that fixture folder.

#include "platform/resources/Resources.h"
#include "shell/ToluConstants.h"

namespace test_support {

class TestLinks {
 public:
  TestLinks() {
    platform::Resources::SetOverlay(LK_TEST_LINKS_DIR);
    tolu::ToluConstants::Reload();
  }
  ~TestLinks() {
    platform::Resources::SetOverlay({});
    tolu::ToluConstants::Reload();
  }
  TestLinks(const TestLinks&) = delete;
  TestLinks& operator=(const TestLinks&) = delete;
};

}  // namespace test_support
