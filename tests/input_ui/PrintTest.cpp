#include "input_ui/Print.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input_ui/Assert.h"
#include "input_ui/NDeviceType.h"
#include "input_ui/UtilsCore.h"
#include "platform/base/Log.h"

namespace nuvo {
namespace {

TEST(PrintTest, EveryLineIsAColouredDiagnostic) {
  std::vector<std::string> lines;
  // The sink refers to the local list of lines, so it has to be replaced before the test returns;
  // a later log call would otherwise write to a dead vector.
  const platform::LogSink previous = platform::Log::SetSink([&](const platform::LogRecord& r) {
    EXPECT_EQ(r.level, platform::LogLevel::Diagnostic);
    lines.push_back(std::string(r.color) + ":" + std::string(r.text));
  });
  Print::Log("plain");
  Print::Info("Cur Aspect Ratio : 2");
  Print::Warn("careful");
  Print::Error("broken");
  platform::Log::SetSink(previous);
  EXPECT_EQ(lines, (std::vector<std::string>{"white:plain", "cyan:Cur Aspect Ratio : 2", "yellow:careful", "red:broken"}));
}

TEST(PrintTest, TxtFormatsAnyValueWithItsColour) {
  EXPECT_EQ(Print::Txt("hi").ToString(), "<color=white>hi</color>");
  // The number is written without padding zeros, so 2.5F becomes "2.5".
  EXPECT_EQ(Print::Txt(2.5F, "red").ToString(), "<color=red>2.5</color>");
  EXPECT_EQ(Print::Txt(42, "cyan").Text, "42");
}

// The virtual destructor makes the type polymorphic, which a run-time checked cast from Base down
// to Derived requires.
struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {
  int value = 7;
};

TEST(UtilsTest, CheckNullAndTryCastToOnlyCallForAPresentValueOfTheRightType) {
  Derived d;
  Base plain;
  Base* none = nullptr;
  EXPECT_EQ(Utils::CheckNull(&d, [](Derived* p) { return p->value; }), 7);
  // For null the callback is skipped and the result is a zero value, not the 5 it would have
  // returned.
  EXPECT_EQ(Utils::CheckNull(none, [](Base*) { return 5; }), 0);
  // The owning pointer is passed on by reference, not copied, and stays alive for the whole call:
  // 3 + 1 = 4.
  EXPECT_EQ(Utils::CheckNull(std::make_unique<int>(3), [](const std::unique_ptr<int>& p) { return *p + 1; }), 4);
  int calls = 0;
  Utils::CheckNull(none, [&](Base*) { ++calls; });
  Base* asBase = &d;
  EXPECT_TRUE(Utils::TryCastTo<Derived>(asBase, [&](Derived* p) { calls += p->value; }));
  EXPECT_FALSE(Utils::TryCastTo<Derived>(&plain, [&](Derived*) { ++calls; }));
  EXPECT_FALSE(Utils::TryCastTo<Derived>(none, [&](Derived*) { ++calls; }));
  EXPECT_TRUE(Utils::TryCastTo<Base>(&d, [&](Base*) { ++calls; }));
  // The matching downcast adds 7 and the cast to the base adds 1. The wrong type and the two null
  // cases add nothing.
  EXPECT_EQ(calls, 8);
  Utils::EditorOnly([&] { ++calls; });
  // Still 8: the callback given to EditorOnly was not run here.
  EXPECT_EQ(calls, 8);
}

// A broken expectation is reported where assertions are on (debug and sanitizer builds), once per
// check and with its message; a kept one never is; release builds report nothing.
TEST(UtilsTest, AssertReportsBrokenExpectationsWhereAssertionsAreOn) {
  platform::LogCapture capture;
  int value = 1;
  int* missing = nullptr;
  Assert::Null(&value, "present");
  Assert::If(true, "holds");
  EXPECT_TRUE(capture.Entries().empty());
  Assert::Null(missing, "missing");
  Assert::Null(missing, static_cast<const platform::SceneObject*>(nullptr), "missing on object");
  Assert::If(false, "broken");
  EXPECT_EQ(capture.Entries().size(), kExpectationsReported ? 3U : 0U);
  EXPECT_EQ(capture.Contains("missing on object"), kExpectationsReported);
  EXPECT_EQ(capture.Contains("broken"), kExpectationsReported);
}

TEST(UtilsTest, DeviceTypesKeepTheirValues) {
  EXPECT_EQ(static_cast<int>(NDeviceType::Tablet), 0);
  EXPECT_EQ(static_cast<int>(NDeviceType::Phone), 1);
}

}  // namespace
}  // namespace nuvo
