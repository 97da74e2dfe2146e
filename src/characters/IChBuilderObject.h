#pragma once
// A UI object of the character builder, initialised by the builder's scene controller.

namespace tolu::charbuilding {

class TChBuilderController;

class IChBuilderObject {
 public:
  virtual ~IChBuilderObject() = default;
  // Called once by the builder controller when its scene starts.
  virtual void InitObject(TChBuilderController& controller) = 0;
};

}  // namespace tolu::charbuilding
