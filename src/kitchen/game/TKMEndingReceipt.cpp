#include "kitchen/game/TKMEndingReceipt.h"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "kitchen/game/TKGameEndingModel.h"
#include "kitchen/game/TKMGameController.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace tolu::kitchen::mirel {
namespace {

void SetNumber(platform::TextLabel* label, int value) {
  if (label != nullptr) label->text = std::to_string(value);
}

}  // namespace

// Stores the local position on the first call and returns that same value ever after. A later call
// made while the object is displaced by an animation therefore cannot shift its resting place.
platform::Vec3 TKMEndingReceipt::RestOf(std::optional<platform::Vec3>& slot, const platform::Transform& tr) {
  if (!slot) slot = tr.LocalPosition();
  return *slot;
}

void TKMEndingReceipt::Init(TKMGameController& gc) {
  // Without a scene starter the receipt works silently, as each sound is played only if a player
  // was found.
  ISceneAudioController* sfx =
      gc.SceneStarter() != nullptr ? gc.SceneStarter()->GetController<ISceneAudioController>(false) : nullptr;
  Init(gc.EndingModel, sfx);
}

void TKMEndingReceipt::Init(const TKGameEndingModel& model, ISceneAudioController* sfx) {
  _sfx = sfx;
  _initPos = GetTransform().Position();
  _curT = 0.0F;
  SetNumber(txtCustComplete, model.DeltaProgress);
  SetNumber(txtCustLeft, model.CustLeft);
  SetNumber(txtIngredUsed, model.IngredUsed);
  SetNumber(txtIngredWasted, model.IngredWasted);
  SetNumber(txtTips, model.Tips);
  SetNumber(txtPerfect, model.PerfectBonus);
  // Coins 120, tips 15 and a perfect bonus of 50 print as 185.
  SetNumber(txtTotal, model.Coins + model.Tips + model.PerfectBonus);
  _isPerfect = model.IsPerfect();
  if (btnOk != nullptr) {
    RestOf(_btnPos, btnOk->GetTransform());
    btnOk->Owner().SetActive(false);
  }
  if (imgPerfect != nullptr) {
    RestOf(_stampPos, imgPerfect->GetTransform());
    // Only x is read, and Stamp applies it to both x and y, so the image is expected to be scaled
    // evenly.
    _stampScale = imgPerfect->GetTransform().LocalScale().x;
    imgPerfect->Owner().SetActive(false);
  }
}

void TKMEndingReceipt::Show(std::function<void()> onDone) {
  // Just below the screen: the view's bottom edge less half the paper's height.
  float bottom = _initPos.y - 10.0F;
  const platform::Canvas* canvas = platform::Canvas::RootOf(Owner());
  if (const platform::Camera* camera = canvas != nullptr ? canvas->EffectiveCamera() : platform::Camera::Main()) {
    bottom = camera->GetTransform().Position().y - camera->orthographicSize;
  }
  float halfHeight = 0.0F;
  if (imgBase != nullptr) {
    const auto corners = imgBase->GetRectTransform().GetWorldCorners();
    halfHeight = (corners[1].y - corners[0].y) / 2.0F;
  }
  // A view edge at -5 and a paper 6 units high give a start at -5 - 3 = -8, with the paper's top
  // just at the edge when its pivot is central.
  const platform::Vec3 start{_initPos.x, bottom - halfHeight, _initPos.z};
  GetTransform().SetPosition(start);
  _curT = 0.0F;
  PrintNext(start, _initPos, std::move(onDone));
}

void TKMEndingReceipt::PrintNext(platform::Vec3 start, platform::Vec3 end, std::function<void()> onDone) {
  const float nextT = _curT + PrintStep;
  if (_sfx != nullptr) _sfx->Play(SfxPrint);
  const platform::Vec3 from = platform::Vec3::Lerp(start, end, std::clamp(_curT, 0.0F, 1.0F));
  const platform::Vec3 to = platform::Vec3::Lerp(start, end, std::clamp(nextT, 0.0F, 1.0F));
  platform::Transform& tr = GetTransform();
  _tw.emplace(0.0F, 1.0F, PrintMove, PrintPause);
  _tw->OnLerp.AddForever([&tr, from, to](float t) { tr.SetPosition(platform::Vec3::Lerp(from, to, t)); });
  _tw->OnDone.AddForever([this, start, end, nextT, onDone = std::move(onDone)]() mutable {
    _curT = nextT;
    if (_curT > 1.0F) {
      _tw.reset();
      if (_isPerfect) {
        Stamp(std::move(onDone));
      } else if (onDone) {
        onDone();
      }
    } else {
      PrintNext(start, end, std::move(onDone));
    }
  });
}

void TKMEndingReceipt::Stamp(std::function<void()> onDone) {
  if (_sfx != nullptr) _sfx->Play(SfxPerfect);
  if (imgPerfect == nullptr) {
    if (onDone) onDone();
    return;
  }
  platform::Transform& tr = imgPerfect->GetTransform();
  const platform::Vec3 rest = RestOf(_stampPos, tr);
  const platform::Vec3 start = rest - platform::Vec3{0.0F, Rise, 0.0F};
  const float restScale = _stampScale;
  const float startScale = restScale - StampGrow;
  tr.SetLocalPosition(start);
  tr.SetLocalScale({startScale, startScale, 1.0F});
  imgPerfect->Owner().SetActive(true);
  _tw.emplace(0.0F, 1.0F, RiseSeconds);
  _tw->OnLerp.AddForever([&tr, start, rest, startScale, restScale](float t) {
    tr.SetLocalPosition(platform::Vec3::Lerp(start, rest, t));
    const float s = startScale + (restScale - startScale) * t;
    tr.SetLocalScale({s, s, 1.0F});
  });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    _tw.reset();
    if (onDone) onDone();
  });
}

void TKMEndingReceipt::ShowBtnOk(std::function<void()> onDone) {
  if (btnOk == nullptr) {
    if (onDone) onDone();
    return;
  }
  platform::Transform& tr = btnOk->GetTransform();
  const platform::Vec3 rest = RestOf(_btnPos, tr);
  const platform::Vec3 start = rest - platform::Vec3{0.0F, Rise, 0.0F};
  tr.SetLocalPosition(start);
  btnOk->Owner().SetActive(true);
  _tw.emplace(0.0F, 1.0F, RiseSeconds);
  _tw->OnLerp.AddForever([&tr, start, rest](float t) { tr.SetLocalPosition(platform::Vec3::Lerp(start, rest, t)); });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    _tw.reset();
    if (onDone) onDone();
  });
}

void TKMEndingReceipt::Ok() {
  // Hidden before the callback, so OnOk finds the receipt already inactive.
  Owner().SetActive(false);
  if (OnOk) OnOk();
}

void TKMEndingReceipt::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu::kitchen::mirel
