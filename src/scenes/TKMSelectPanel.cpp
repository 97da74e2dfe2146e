#include "scenes/TKMSelectPanel.h"

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "core/StringExt.h"
#include "kitchen/game/TKMConstants.h"
#include "platform/scene/SceneObject.h"
#include "scenes/TKMSelectController.h"
#include "scenes/TKMSelectPanelTabBase.h"
#include "scenes/TKMSelectPanelTabBtn.h"

namespace tolu::kitchen::mirel {

void TKMSelectPanel::TabMapping::Init(TKMSelectPanel& panel) {
  if (btn != nullptr) btn->Init(panel, id);
  if (tab != nullptr) tab->Init(panel);
}

void TKMSelectPanel::TabMapping::Select(bool flag) {
  if (btn != nullptr) btn->Select(flag);
  if (tab != nullptr) tab->Select(flag);
}

void TKMSelectPanel::TabMapping::Set(const TKGameModeBundleModel& bundle) {
  if (tab != nullptr) tab->Set(bundle);
}

void TKMSelectPanel::Init(TKMSelectController& selectController) {
  SelectController = &selectController;
  nuvo::ISceneStarter* starter = selectController.SceneStarter();
  _sfx = starter != nullptr ? starter->GetController<ISceneAudioController>(true) : nullptr;
  for (TabMapping& mapping : tabs) mapping.Init(*this);
  // On a first Init no tab is open yet, so SelectTab does not return early: it also plays the tap
  // sound and closes the other tabs.
  SelectTab(FirstTabId);
}

// A locked cuisine hides the panel, but its tabs are still set, so they do not keep the cuisine
// shown before.
void TKMSelectPanel::Set(const TKGameModeBundleModel& bundle) {
  Owner().SetActive(bundle.Progress().isUnlocked);
  for (TabMapping& mapping : tabs) mapping.Set(bundle);
}

void TKMSelectPanel::SelectTab(const std::string& id) {
  if (nuvo::StringExt::CompareStandard(id, SelectedTabId)) return;
  if (_sfx != nullptr) _sfx->Play(TKMConstants::SfxTap);
  for (TabMapping& mapping : tabs) {
    const bool selected = nuvo::StringExt::CompareStandard(mapping.id, id);
    // Stores the mapping's own spelling, which may differ from id in case or outer spaces.
    if (selected) SelectedTabId = mapping.id;
    mapping.Select(selected);
  }
}

}  // namespace tolu::kitchen::mirel
