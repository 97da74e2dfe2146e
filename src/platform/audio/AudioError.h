#pragma once
// How the audio loaders and the device report a failure: the text goes to the caller's error
// string when one was passed; the caller decides what to log.

#include <string>

namespace platform::audio_detail {

inline void Fail(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

}  // namespace platform::audio_detail
