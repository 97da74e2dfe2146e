/*
 * Builds the consent question and turns a tap on one of its two buttons into a single answer. Open
 * lays out the panel, texts and buttons and connects both taps to Answer. Answer and Dismiss share
 * the _answered flag, so the form ends once, either with a notice or silently.
 */
#include "platform/ads/HouseConsentForm.h"

#include "platform/ads/HouseAdButton.h"
#include "platform/ads/HouseAdSettings.h"
#include "platform/ads/HouseAdWidgets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {
using house_ad::kPanel;
constexpr Color kYes{0.30F, 0.72F, 0.36F, 1.0F};
constexpr Color kNo{0.55F, 0.55F, 0.60F, 1.0F};
}  // namespace

HouseConsentForm& HouseConsentForm::Open(Scene& scene, const HouseAdSettings& settings) {
  const SceneManager::BuildScope build(scene.Manager());
  // One above the full-screen ad's order, so the form is drawn over an open ad.
  SceneObject& root = house_ad::CreateCanvas(scene, "HouseConsentForm", settings.sortingOrder + 1);
  auto& form = root.AddComponent<HouseConsentForm>();
  house_ad::AddPanel(root, "Panel", kPanel);
  house_ad::AddLabel(root, "Title", kTitle, {0.5F, 0.5F}, {1600.0F, 110.0F}, {0.0F, 260.0F}, 80.0F);
  house_ad::AddLabel(root, "Question", kQuestion, {0.5F, 0.5F}, {1400.0F, 260.0F}, {0.0F, 60.0F}, 56.0F);
  // The centres lie 440 units apart and each button is 320 wide, which leaves a gap of 120 between
  // them.
  HouseAdButton& yes = house_ad::AddButton(root, "Yes", "YES", {0.5F, 0.5F}, {320.0F, 130.0F}, {-220.0F, -220.0F}, kYes);
  HouseAdButton& no = house_ad::AddButton(root, "No", "NO", {0.5F, 0.5F}, {320.0F, 130.0F}, {220.0F, -220.0F}, kNo);
  form._accept = &yes.Owner();
  form._decline = &no.Owner();
  form._taps[0] = yes.OnClick.Add([&form] { form.Answer(true); });
  form._taps[1] = no.OnClick.Add([&form] { form.Answer(false); });
  return form;
}

bool HouseConsentForm::Answer(bool accept) {
  if (_answered) return false;
  // Set before the notice, so a second tap or a handler calling Answer again cannot raise another
  // answer.
  _answered = true;
  Owner().Destroy();
  OnAnswered.Invoke(accept ? ConsentAnswer::Accepted : ConsentAnswer::Declined);
  return true;
}

// Sets _answered too, so IsAnswered is also true for a form that was dismissed without a choice.
void HouseConsentForm::Dismiss() {
  if (_answered) return;
  _answered = true;
  Owner().Destroy();
}

void HouseConsentForm::OnDestroy() { OnGone.Invoke(); }

}  // namespace platform
