#include "shell/ToluIconMoreGames.h"

#include "shell/ToluParentalGate.h"

#include <algorithm>
#include <utility>

#include "core/ISceneStarter.h"
#include "core/NEngine.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluPlatformChecker.h"
#include "shell/ToluPlatformDependentString.h"
#include "shell/ToluPromoFeed.h"
#include "shell/ToluServerSystem.h"

namespace tolu {

std::string ToluIconMoreGames::AppModel::Url() const {
  // Filled by position, so the links must stay in this order: iOS, Google, web.
  ToluPlatformDependentString links{iosUrl, googleUrl, webUrl};
  return links.Get();
}

ToluIconMoreGames::ToluIconMoreGames() : _feed(std::make_unique<ToluPromoFeed>()) {}
ToluIconMoreGames::~ToluIconMoreGames() = default;

ToluIconMoreGames& ToluIconMoreGames::Init(nuvo::ISceneStarter* starter) {
  _rt = icon != nullptr ? icon : &platform::RectTransform::Of(Owner());
  _rt->SetAnchoredPosition(hidePos);
  _rt->Owner().SetActive(false);
  if (txtAd != nullptr) txtAd->Owner().SetActive(ToluPlatformChecker().IsGoogle());
  nuvo::NEngine* engine = starter != nullptr ? starter->Engine() : nullptr;
  if (engine == nullptr) engine = nuvo::NEngine::Instance();
  ToluServerSystem* server = engine != nullptr ? engine->GetSystem<ToluServerSystem>(false) : nullptr;
  _feed->Bind(
      server, models, ToluPromoFeed::Picture::Icon,
      [this] {
        // Fetched games replace the scene's: the first of them, faded in where the icon stands.
        models = _feed->Games();
        _curModelIdx = 0;
        ScheduleAutoNext();
        if (_rt->Owner().ActiveSelf()) {
          Render();
        } else if (_wantShown) {
          Show(true, {});
        }
      },
      [this](std::size_t index) {
        if (index >= models.size()) return;
        models[index].sprite = _feed->Games()[index].sprite;
        // The picture takes the placeholder's place at the same size and alpha: nothing jumps.
        if (static_cast<int>(index) == _curModelIdx && imgIcon != nullptr) imgIcon->sprite = models[index].sprite;
      });
  models = _feed->Games();
  ScheduleAutoNext();
  return *this;
}

bool ToluIconMoreGames::ShowsFetchedGames() const { return _feed->IsFetched(); }

void ToluIconMoreGames::Show(bool flag, std::function<void()> onDone) {
  if (_rt == nullptr) return;
  _wantShown = flag;
  // With no game to promote (no link set for this platform) the icon stays away.
  if (flag && CurModel() == nullptr) {
    if (onDone) onDone();
    return;
  }
  const platform::Vec2 from = flag ? hidePos : showPos;
  const platform::Vec2 to = flag ? showPos : hidePos;
  if (flag) {
    _rt->Owner().SetActive(true);
    Render();
  }
  _rt->SetAnchoredPosition(from);
  const platform::Vec2 control = (from + to) * 0.5F + controlPos;
  _bezier.emplace(from, to, control, durationMove, 0.0F);
  _bezier->Cur.AddForever([this](platform::Vec2 at) { _rt->SetAnchoredPosition(at); });
  _bezier->OnDone.AddForever([this, flag, onDone = std::move(onDone)] {
    // This closure goes with the curve: what it holds is copied out first.
    ToluIconMoreGames* self = this;
    const bool shown = flag;
    std::function<void()> run = onDone;
    self->_bezier.reset();
    self->_rt->Owner().SetActive(shown);
    if (shown) {
      self->Shake();
    } else {
      self->_twShake.reset();
      self->_rt->SetLocalRotation(0.0F);
    }
    if (run) run();
  });
}

void ToluIconMoreGames::Render() {
  const AppModel* model = CurModel();
  if (model == nullptr) return;
  if (imgIcon != nullptr) {
    imgIcon->sprite = model->sprite ? model->sprite : sprPlaceholder;
    imgIcon->color.a = 0.0F;
  }
  if (txtDesc != nullptr) {
    txtDesc->text = model->desc;
    txtDesc->color.a = 0.0F;
  }
  _twFade.emplace(0.0F, 1.0F, durationFade);
  _twFade->OnLerp.AddForever([this](float value) {
    const float alpha = std::clamp(value, 0.0F, 1.0F);
    if (imgIcon != nullptr) imgIcon->color.a = alpha;
    if (txtDesc != nullptr) txtDesc->color.a = alpha;
  });
  _twFade->OnDone.AddForever([this] { _twFade.reset(); });
}

void ToluIconMoreGames::SetNextModel() {
  // With a single game there is nothing to change to, and the delay is not started again.
  if (models.size() < 2) return;
  // Wraps at the end: with three games, index 2 goes to (2 + 1) % 3 = 0.
  _curModelIdx = (_curModelIdx + 1) % static_cast<int>(models.size());
  Render();
  // A click comes through here too, so the game it brings up gets the full delay before the next
  // change.
  ScheduleAutoNext();
}

void ToluIconMoreGames::ScheduleAutoNext() {
  _delayer.emplace(delayShowNext);
  _delayer->OnDone.AddForever([this] { SetNextModel(); });
}

void ToluIconMoreGames::Shake() {
  nuvo::NSmoothPingPong::InitOptions rest;
  rest.Value = 0.0F;
  rest.Delay = ShakePause;
  nuvo::PingPongOptions swing;
  swing.From = -ShakeDegrees;
  swing.To = ShakeDegrees;
  swing.Duration = ShakeLeg;
  swing.Count = ShakeLegs;
  _twShake.emplace(rest, swing);
  _twShake->Current.AddForever([this](float degrees) {
    if (_rt != nullptr) _rt->SetLocalRotation(degrees);
  });
  _twShake->OnDone.AddForever([this] { Shake(); });
}

void ToluIconMoreGames::OnPointerClick(const platform::PointerEventData& eventData) {
  (void)eventData;
  const AppModel* model = CurModel();
  if (model == nullptr) return;
  const std::string url = model->Url();
  if (!url.empty()) ToluParentalGate::OpenLink(url);
  SetNextModel();
}

const ToluIconMoreGames::AppModel* ToluIconMoreGames::CurModel() const {
  // Covers an empty list and an index left past the end of a shortened one. The pointer returned
  // leads into models, so it must not be kept across a change to that list.
  if (_curModelIdx < 0 || _curModelIdx >= static_cast<int>(models.size())) return nullptr;
  return &models[static_cast<std::size_t>(_curModelIdx)];
}

void ToluIconMoreGames::Update(float dt) {
  // What a step may start (a fade from the change of game, a wobble from the arrival) takes its
  // first step in the next frame: the new picture shows at alpha 0 for one frame, as asked.
  if (_twFade) _twFade->Run(dt);
  if (_twShake) _twShake->Update(dt);
  if (_bezier) _bezier->Update(dt);
  if (_delayer) _delayer->UpdateTimer(dt);
}

}  // namespace tolu
