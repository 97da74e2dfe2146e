#include "kitchen/game/TKMEndingResult.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/TKMEndingResultCharIcon.h"
#include "kitchen/game/TKMEndingResultProgress.h"
#include "kitchen/game/TKMGameController.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TKMEndingResult::Init(TKMGameController& gc) {
  std::vector<Guest> guests;
  for (const TKMCustomer* c : gc.AllCustomers) guests.push_back({c->CharModel, c->Likes, c->PerfectOrders});
  ISceneAudioController* sfx =
      gc.SceneStarter() != nullptr ? gc.SceneStarter()->GetController<ISceneAudioController>(false) : nullptr;
  Init(gc.EndingModel, std::move(guests), gc.CharacterConfig(), sfx);
}

void TKMEndingResult::Init(const TKGameEndingModel& model, std::vector<Guest> guests,
                           std::shared_ptr<const charbuilding::TChBuilderConfig> config, ISceneAudioController* sfx) {
  _guests = std::move(guests);
  _config = std::move(config);
  _nobodyServed = model.DeltaProgress <= 0;
  if (tryAgain != nullptr) tryAgain->SetActive(false);
  _sfx = sfx;
  if (_guests.size() > icons.size())
    platform::Log::Error("TKMEndingResult: {} customers but {} icons; the rest are not shown", _guests.size(),
                         icons.size());
  if (progress != nullptr) {
    progress->Init(model);
    progress->OnLevelUp = [this] {
      if (_sfx != nullptr) _sfx->Play(SfxLevelUp);
    };
  }
  if (btnOk != nullptr) {
    if (!_btnPos) _btnPos = btnOk->Position();
    btnOk->Owner().SetActive(false);
  }
  Owner().SetActive(false);
}

void TKMEndingResult::Show(std::function<void()> onDone) {
  // Nobody served: no row of "+0", a kind face instead.
  const std::size_t n = _nobodyServed && tryAgain != nullptr ? 0 : std::min(_guests.size(), icons.size());
  if (tryAgain != nullptr) tryAgain->SetActive(n == 0 && _nobodyServed);
  for (std::size_t i = n; i < icons.size(); ++i) icons[i]->Owner().SetActive(false);
  if (n == 0) {
    if (progress != nullptr) progress->Animate();
    ShowBtnOk(std::move(onDone));
  }
  for (std::size_t i = 0; i < n; ++i) {
    icons[i]->Owner().SetActive(true);
    icons[i]->Init(*this, _config.get(), _guests[i].model, _guests[i].likes, _guests[i].perfect);
  }
  // The button waits for every icon: a later icon with no hearts is done before the earlier ones.
  auto pending = std::make_shared<std::size_t>(n);
  for (std::size_t i = 0; i < n; ++i) {
    icons[i]->Animate(static_cast<float>(i) * IconInterval, [this, i, pending, onDone] {
      if (i == 0 && progress != nullptr) progress->Animate();
      if (--*pending == 0) ShowBtnOk(onDone);
    });
  }
  Owner().SetActive(true);
}

void TKMEndingResult::ShowBtnOk(std::function<void()> onDone) {
  if (btnOk == nullptr || !_btnPos) {
    if (onDone) onDone();
    return;
  }
  platform::Transform& tr = *btnOk;
  const platform::Vec3 rest = *_btnPos;
  const platform::Vec3 start = rest - platform::Vec3{0.0F, BtnRise, 0.0F};
  tr.SetPosition(start);
  tr.Owner().SetActive(true);
  _tw.emplace(0.0F, 1.0F, BtnRiseSeconds);
  _tw->OnLerp.AddForever([&tr, start, rest](float t) { tr.SetPosition(platform::Vec3::Lerp(start, rest, t)); });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    _tw.reset();
    if (onDone) onDone();
  });
}

void TKMEndingResult::Hide() { Owner().SetActive(false); }

void TKMEndingResult::Ok() {
  if (OnOk) OnOk();
}

void TKMEndingResult::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu::kitchen::mirel
