#pragma once
// The common base of the pointer handler interfaces. A component that implements any of them takes
// pointer events for its object (and for children that have no handler of their own). The base
// carries a life token so that the event system, which remembers the object that took a press across
// frames, can tell when every handler of that object has gone.

#include <memory>

namespace platform {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  PointerHandler() = default;
  PointerHandler(const PointerHandler&) = delete;
  PointerHandler& operator=(const PointerHandler&) = delete;

  // Expires when this handler is destroyed.
  std::weak_ptr<const char> PointerLife() const { return _pointerLife; }

 private:
  std::shared_ptr<const char> _pointerLife = std::make_shared<const char>('\0');
};

}  // namespace platform
