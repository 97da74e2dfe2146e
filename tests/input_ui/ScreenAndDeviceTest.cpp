/*
 * Fakes screens of known size and density through the global platform::Screen, then checks the
 * device type, diagonal, sides and aspect ratios worked out from them. The fixture reads the
 * current screen when it is constructed and TearDown sets it again, so one case's screen does not
 * leak into the next.
 */
#include <gtest/gtest.h>

#include "input_ui/NDeviceTypeChecker.h"
#include "input_ui/ScreenExtensions.h"
#include "input_ui/ScreenUtils.h"
#include "input_ui/Utils.h"
#include "platform/device/Screen.h"

namespace {

using nuvo::NDeviceType;
using nuvo::NDeviceTypeChecker;

// Puts the screen back after each case.
class ScreenAndDeviceTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::Screen::Set(_w, _h, _dpi); }

 private:
  int _w = platform::Screen::Width();
  int _h = platform::Screen::Height();
  float _dpi = platform::Screen::Dpi();
};

struct DeviceCase {
  const char* name;
  int width;
  int height;
  float dpi;
  NDeviceType type;
};

// The diagonal in inches is the pixel diagonal over the dpi: 2048 x 1536 gives 2560 / 264, about
// 9.7, and 1536 x 1152 gives 1920 / 300 = 6.4. The 2960 x 1440 row is about 16.5 inches, but its
// aspect of 2.06 still makes it a phone.
const DeviceCase kDevices[] = {
    {"9.7 inch 4:3 tablet", 2048, 1536, 264, NDeviceType::Tablet},
    {"5.8 inch phone", 2436, 1125, 458, NDeviceType::Phone},
    {"big but long: aspect above 2", 2960, 1440, 200, NDeviceType::Phone},
    {"6.4 inch 4:3: too small for a tablet", 1536, 1152, 300, NDeviceType::Phone},
    {"portrait tablet", 1536, 2048, 264, NDeviceType::Tablet},
};

TEST_F(ScreenAndDeviceTest, DeviceTypeByDiagonalAndAspect) {
  for (const DeviceCase& c : kDevices) {
    SCOPED_TRACE(c.name);
    platform::Screen::Set(c.width, c.height, c.dpi);
    EXPECT_EQ(NDeviceTypeChecker::GetDeviceType(), c.type);
  }
  platform::Screen::Set(300, 400, 100);
  EXPECT_FLOAT_EQ(NDeviceTypeChecker::DeviceDiagonalSizeInInches(), 5.0F);
}

TEST_F(ScreenAndDeviceTest, ScreenSidesAndAspect) {
  platform::Screen::Set(768, 1024, 96);
  EXPECT_EQ(nuvo::ScreenExtensions::MinLength(), 768);
  EXPECT_EQ(nuvo::ScreenExtensions::MaxLength(), 1024);
  EXPECT_FLOAT_EQ(nuvo::ScreenExtensions::AspectRatio(), 1024.0F / 768.0F);
  EXPECT_FLOAT_EQ(nuvo::ScreenUtils::MaxResolution(), 1024.0F);
  platform::Screen::Set(1024, 768, 96);
  EXPECT_NEAR(nuvo::Utils::AspectRatioScaler({1920, 1080}), (16.0F / 9.0F) / (4.0F / 3.0F), 1e-5F);
  // A zero height yields the neutral scale 1 instead of a division by zero.
  EXPECT_FLOAT_EQ(nuvo::Utils::AspectRatioScaler({1920, 0}), 1.0F);
}

}  // namespace
