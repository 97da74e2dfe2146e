#pragma once
// A text with one value per platform family, such as a store link: `ios` on iOS, `web` in a web
// build, `google` everywhere else (Android and the desktop).

#include <optional>
#include <string>
#include <utility>

#include "shell/ToluPlatformChecker.h"

namespace tolu {

struct ToluPlatformDependentString {
  ToluPlatformDependentString() = default;
  ToluPlatformDependentString(std::string iosValue, std::string googleValue, std::string webValue)
      : ios(std::move(iosValue)), google(std::move(googleValue)), web(std::move(webValue)) {}

  std::string ios;
  std::string google;
  std::string web;

  // The value for the running platform; the platform checker is made on the first call.
  const std::string& Get() const;

 private:
  mutable std::optional<ToluPlatformChecker> _platformChecker;
};

}  // namespace tolu
