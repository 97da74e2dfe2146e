#pragma once
// Input events in the order they arrived, queued by the backend while it pumps its events and taken
// by the app once per frame, so a press and a release inside one frame are both delivered.

#include <cstddef>
#include <vector>

#include "platform/input/InputEvent.h"

namespace platform {

class InputQueue {
 public:
  // Appends an event after those already queued.
  void Push(const InputEvent& event) { _events.push_back(event); }
  // Takes every queued event, oldest first, and leaves the queue empty; events pushed while the
  // returned ones are dispatched wait for the next frame.
  std::vector<InputEvent> Drain() {
    std::vector<InputEvent> out;
    out.swap(_events);
    return out;
  }
  std::size_t Size() const { return _events.size(); }
  bool Empty() const { return _events.empty(); }
  void Clear() { _events.clear(); }

 private:
  std::vector<InputEvent> _events;
};

}  // namespace platform
