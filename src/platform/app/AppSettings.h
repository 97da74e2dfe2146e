#pragma once
// What the app asks of a backend when it opens: the window's title, its size in pixels and whether
// it covers the desktop. The headless backend takes the size as its fixed screen size.

#include <string>

namespace platform {

struct AppSettings {
  std::string title = "Little Kitchen";  // the window's caption
  int width = 1280;                      // pixels
  int height = 720;                      // pixels
  bool fullscreen = false;               // desktop fullscreen instead of a window
};

}  // namespace platform
