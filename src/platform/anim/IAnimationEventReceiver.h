#pragma once
// A component that takes the clip events of the animation player on its own object: every event is
// offered to every such component there, which picks the function names it knows.

#include <string>

namespace platform {

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  // An event of the playing clip was passed: its function name and string parameter.
  virtual void OnAnimationEvent(const std::string& functionName, const std::string& parameter) = 0;
};

}  // namespace platform
