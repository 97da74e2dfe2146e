#pragma once

namespace nuvo {

class NEngine;

// A global system, owned by the engine for the whole run. The engine calls the three operations in
// this order: InitSystem once right after the system exists (only earlier systems exist then),
// StartSystem once after every system was initialised (every system can be found then), and
// UpdateSystem every frame with the frame's duration in seconds.
class ISystem {
 public:
  virtual ~ISystem() = default;
  virtual void InitSystem() = 0;
  virtual void StartSystem(NEngine& gameEngine) = 0;
  virtual void UpdateSystem(float dt) = 0;
};

}  // namespace nuvo
