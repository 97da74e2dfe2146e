#include "platform/device/Screen.h"

#include "platform/base/Services.h"

namespace platform {
namespace {

struct ScreenFacts {
  int width = 1280;   // pixels
  int height = 720;   // pixels
  float dpi = 96.0F;  // dots per inch
};
ScreenFacts& Facts() { return Services::Current().Get<ScreenFacts>(); }

}  // namespace

int Screen::Width() { return Facts().width; }
int Screen::Height() { return Facts().height; }
float Screen::Dpi() { return Facts().dpi; }

void Screen::Set(int width, int height, float dpi) {
  ScreenFacts& facts = Facts();
  facts.width = width > 0 ? width : 1;
  facts.height = height > 0 ? height : 1;
  facts.dpi = dpi > 0.0F ? dpi : 96.0F;
}

}  // namespace platform
