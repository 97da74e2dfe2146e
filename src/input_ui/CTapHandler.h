#pragma once
// The tap-only form of the gesture handler: made with a tap listener, it listens for clicks on the
// object and passes their screen positions on.

#include "input_ui/CGestureHandler.h"

namespace nuvo {

class CTapHandler {
 public:
  // A gesture handler on obj, registered for taps, with onTap as its first tap listener.
  CTapHandler(platform::SceneObject& obj, OnTap::Handler onTap);
  CTapHandler(const CTapHandler&) = delete;
  CTapHandler& operator=(const CTapHandler&) = delete;

  // The handler's tap listeners.
  OnTap& OnTapListeners() { return _handler.OnTapListeners; }
  // Adds the given listeners after the current ones, which stay: assigning never removes. Taken by
  // move, as a copy of a list is empty.
  void SetOnTapListeners(OnTap&& listeners);
  CGestureHandler& Handler() { return _handler; }

 private:
  CGestureHandler _handler;
};

}  // namespace nuvo
