#include "shell/ToluHudProgressContainer.h"

#include <algorithm>

#include "core/StringExt.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "shell/ToluHudProgress.h"

namespace tolu {

void ToluHudProgressContainer::InitContainer(const std::vector<SpriteModel>& models) {
  _completeLinks.clear();
  for (ToluHudProgress* item : _progressBtns) item->Owner().Destroy();
  _progressBtns.clear();
  IsDone.Value = false;
  if (!templateProgress) {
    if (!models.empty()) platform::Log::Error("progress container {}: no item template", Owner().Name());
    return;
  }
  for (const SpriteModel& model : models) {
    platform::SceneObject& obj = platform::Instantiate(templateProgress, &Owner());
    auto* item = obj.GetComponent<ToluHudProgress>();
    if (item == nullptr) {
      platform::Log::Error("progress container {}: the item template has no progress item", Owner().Name());
      obj.Destroy();
      continue;
    }
    _progressBtns.push_back(item);
    _completeLinks.emplace_back(item->IsComplete.Subscribe([this, item](const bool& complete) {
      if (complete) OnComplete(*item);
    }));
    item->InitProgress(model, 0.0F);
  }
}

bool ToluHudProgressContainer::Fill(std::string_view id, float amount) {
  // Checked before the search, so a finished container answers true even for an unknown id.
  if (IsDone.Value) return true;
  for (ToluHudProgress* item : _progressBtns) {
    if (nuvo::StringExt::CompareStandard(item->Id(), id)) {
      item->Fill(amount);
      return true;
    }
  }
  return false;
}

void ToluHudProgressContainer::UpdateContainer(float dt) {
  for (ToluHudProgress* item : _progressBtns) item->UpdateProgress(dt);
}

bool ToluHudProgressContainer::AllDone() const {
  return std::all_of(_progressBtns.begin(), _progressBtns.end(),
                     [](const ToluHudProgress* item) { return item->IsComplete.Value; });
}

void ToluHudProgressContainer::OnComplete(const ToluHudProgress& item) {
  OnItemComplete.Invoke(item.Model);
  // This runs inside the item's own publication, so AllDone relies on IsComplete holding its new
  // value before subscribers are called.
  if (AllDone()) IsDone.Next(true);
}

}  // namespace tolu
