/*
 * Draws the alerts the hub announces and carries the player's choice back. Start connects to the
 * hub, Show fills the labels and arms the pop-in, and Update steps it each frame. Yes and No meet
 * in Choose, which closes the alert before running the chosen callback. A missing scene reference
 * skips its own part and leaves the rest working.
 */
#include "input_ui/NAlertView.h"

#include <functional>

#include "core/NEngine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace nuvo {

void NAlertView::Start() {
  // Read before the first Show, since a single-button alert moves the button to x = 0 and its
  // original place would be lost.
  if (btnYes != nullptr) _yesX = platform::RectTransform::Of(*btnYes).AnchoredPosition().x;
  if (view != nullptr) view->SetActive(false);
  _isShowing = false;
  if (NEngine* engine = NEngine::Instance()) _system = engine->GetSystem<NAlertSystem>(false);
  if (_system == nullptr) return;
  _onShow = _system->OnShow.Add([this](const ShowOptions& options) { Show(options); });
  _onHide = _system->OnHide.Add([this] { Hide(); });
}

void NAlertView::Show(const ShowOptions& options) {
  _options = options;
  if (txtTitle != nullptr) txtTitle->text = options.Title;
  if (txtContent != nullptr) txtContent->text = options.Content;
  if (txtYes != nullptr) txtYes->text = options.YesOption.Txt;
  if (txtNo != nullptr) txtNo->text = options.NoOption.Txt;
  const bool single = options.NoOption.Txt.empty();
  if (btnNo != nullptr) btnNo->SetActive(!single);
  if (btnYes != nullptr) {
    platform::RectTransform& rt = platform::RectTransform::Of(*btnYes);
    rt.SetAnchoredPosition({single ? 0.0F : _yesX, rt.AnchoredPosition().y});
  }
  if (view != nullptr) view->SetActive(true);
  _isShowing = true;
  if (box != nullptr) {
    _popElapsed = 0.0F;
    box->SetLocalScale({PopStartScale, PopStartScale, 1.0F});
  }
}

void NAlertView::Hide() {
  _popElapsed = -1.0F;
  if (box != nullptr) box->SetLocalScale({1.0F, 1.0F, 1.0F});
  if (view != nullptr) view->SetActive(false);
  _isShowing = false;
}

void NAlertView::Yes() { Choose(true); }

void NAlertView::No() { Choose(false); }

void NAlertView::Choose(bool yes) {
  if (!_isShowing || (!yes && _options.NoOption.Txt.empty())) return;  // no second button shown
  // Copied because onTap may show another alert, which overwrites _options while the callback is
  // still running.
  const std::function<void()> onTap = yes ? _options.YesOption.OnTap : _options.NoOption.OnTap;
  if (_system != nullptr) {
    // Going through the hub tells every OnHide listener; this view's own Hide runs through its
    // subscription.
    _system->Hide();
  } else {
    Hide();
  }
  if (onTap) onTap();
}

void NAlertView::Update(float dt) {
  if (_popElapsed < 0.0F || box == nullptr) return;
  _popElapsed += dt;
  const float t = _popElapsed < PopDuration ? _popElapsed / PopDuration : 1.0F;
  // Halfway through, t = 0.5 gives eased = 0.75 and a scale of 0.7 + 0.3 * 0.75 = 0.925.
  const float eased = 1.0F - (1.0F - t) * (1.0F - t);
  const float s = PopStartScale + (1.0F - PopStartScale) * eased;
  box->SetLocalScale({s, s, 1.0F});
  if (t >= 1.0F) _popElapsed = -1.0F;
}

}  // namespace nuvo
