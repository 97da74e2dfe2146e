/*
 * Asks for iOS first, then web, and keeps its checker for later calls.
 */
#include "shell/ToluPlatformDependentString.h"

namespace tolu {

const std::string& ToluPlatformDependentString::Get() const {
  if (!_platformChecker) _platformChecker.emplace();
  if (_platformChecker->IsIos()) return ios;
  if (_platformChecker->IsWeb()) return web;
  return google;
}

}  // namespace tolu
