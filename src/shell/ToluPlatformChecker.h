#pragma once
// Which platform and which app store the running build is for. iOS and web builds are told by the
// platform; every other build (Android, the desktop, a headless run) reads the build's store text
// resource, StoreResource, once at construction: IsGoogle when that text contains "GooglePlay".
// Without the resource IsGoogle stays false (an Amazon build).
//
// The desktop build's resource says "GooglePlay": it opens the `google` links, and a promotion that
// leads to a store page is marked as an advertisement (the more-games icon's "AD"), which is what a
// game for children should show wherever it promotes anything.

#include <string_view>

namespace tolu {

class ToluPlatformChecker {
 public:
  // The build's text resource naming the store it ships to (assets/config/store.txt).
  static constexpr std::string_view StoreResource = "config/store";
  static constexpr std::string_view GoogleMark = "GooglePlay";

  ToluPlatformChecker();

  bool IsIos() const;
  bool IsWeb() const;
  bool IsAndroid() const { return !IsIos(); }
  bool IsGoogle() const { return _isGoogle; }
  bool IsAmazon() const { return !_isGoogle; }

 private:
  bool _isGoogle = false;
};

}  // namespace tolu
