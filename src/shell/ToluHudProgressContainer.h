#pragma once
// A row of progress items, one per picture model, made from an item template under the container.
// Filling an item by id may complete it (OnItemComplete) and, once every item is complete, the
// container (IsDone); a done container takes no more filling. The owner calls UpdateContainer(dt)
// every frame.

#include <string_view>
#include <vector>

#include "core/NObservable.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "shell/SpriteModel.h"

namespace tolu {

class ToluHudProgress;

class ToluHudProgressContainer : public platform::Component {
 public:
  // Scene data: the item template (its root carries a ToluHudProgress).
  platform::TemplatePtr templateProgress;

  // Published true when the last incomplete item completes.
  nuvo::NObservable<bool> IsDone{false};
  // An item completed (again, when filled past 100 %).
  platform::Event<const SpriteModel&> OnItemComplete;

  // Replaces the items: one per model, in order, each at 0 %.
  void InitContainer(const std::vector<SpriteModel>& models);
  // True, and nothing changes, once IsDone; else fills the first item whose id equals id (trimmed,
  // case-insensitive) and returns true; false when no item has that id.
  bool Fill(std::string_view id, float amount);
  // Steps every item; dt in seconds.
  void UpdateContainer(float dt);

  // Every item is complete (true for an empty container).
  bool AllDone() const;
  const std::vector<ToluHudProgress*>& Items() const { return _progressBtns; }

 private:
  void OnComplete(const ToluHudProgress& item);

  std::vector<ToluHudProgress*> _progressBtns;
  std::vector<platform::ScopedConnection> _completeLinks;
};

}  // namespace tolu
