#include "scenes/TKMSelectCharacter.h"

#include <utility>

#include "characters/TChCharacter.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "scenes/TKMSelectController.h"

namespace tolu::kitchen::mirel {
namespace {

// The tint of a price tag the player cannot pay yet: faded, as the buy buttons are.
constexpr platform::Color kGreyed{0.8F, 0.8F, 0.8F, 0.45F};

}  // namespace

void TKMSelectCharacter::Init(TKMSelectController& controller, const std::string& id, int idx,
                              charbuilding::CharacterModelPtr model, int fee, float x) {
  Id = id;
  Idx = idx;
  InitX = x;
  _controller = &controller;
  platform::Vec3 at = GetTransform().Position();
  at.x = x;
  GetTransform().SetPosition(at);
  if (character != nullptr) character->InitCharacter(controller.SceneStarter(), controller.charConfig, std::move(model), "");
  Fee = fee;
  if (txtFee != nullptr) txtFee->text = std::to_string(fee);
  _accessories = Owner().GetComponentsInChildren<TKMCharacterAccessory>(true);
  _pulser = std::make_unique<ToluPulser>(GetTransform());
  InitTappable(controller.renderCamera);
  _tapLink = OnEndInside.Add([this](const platform::PointerEventData&) { Tap(); });
}

void TKMSelectCharacter::SetUnlocked(bool flag) {
  IsUnlocked = flag;
  if (srCoin != nullptr) srCoin->Owner().SetActive(!flag);
  if (txtFee != nullptr) txtFee->Owner().SetActive(!flag);
  if (srPlay != nullptr) srPlay->Owner().SetActive(flag);
  if (flag && missing != nullptr) missing->SetActive(false);
}

bool TKMSelectCharacter::ShowCoins(int coins) {
  const bool short_ = !IsUnlocked && coins < Fee;
  const platform::Color tint = short_ ? kGreyed : platform::Color::White();
  if (srCoin != nullptr) srCoin->color = tint;
  if (srTag != nullptr) srTag->color = tint;
  if (missing != nullptr) missing->SetActive(short_);
  if (short_ && txtMissing != nullptr) txtMissing->text = "-" + std::to_string(Fee - coins);
  return short_;
}

void TKMSelectCharacter::SetAccessories(const std::vector<std::string>& accIds) {
  TKMCharacterAccessory::SetAccessories(_accessories, Id, accIds);
}

void TKMSelectCharacter::Tap() {
  // A chef that has not been through Init ignores the tap.
  if (_pulser == nullptr || _controller == nullptr) return;
  _pulser->Pulse([this] { _controller->SelectCharacter(*this); });
}

void TKMSelectCharacter::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

}  // namespace tolu::kitchen::mirel
