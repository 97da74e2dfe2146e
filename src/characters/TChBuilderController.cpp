#include "characters/TChBuilderController.h"

#include "audio/ISceneAudioController.h"
#include "characters/IChBuilderDataProvider.h"
#include "characters/IChBuilderObject.h"
#include "characters/TChBuilderUIColorPicker.h"
#include "characters/TChBuilderUIPartBtn.h"
#include "characters/TChBuilderUIPartBtnContainer.h"
#include "characters/TChBuilderUIPartPicker.h"
#include "characters/TChCharacter.h"
#include "characters/TChExtensions.h"
#include "core/NEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "shell/NTaskQueue.h"
#include "shell/ToluSceneLoader.h"

namespace tolu::charbuilding {

void TChBuilderController::InitSceneController(nuvo::ISceneStarter& sceneStarter) {
  _sceneStarter = &sceneStarter;
  if (nuvo::NEngine* engine = sceneStarter.Engine()) {
    _sceneLoader = engine->GetSystem<NTaskQueue>(true);
    _dataProvider = engine->GetSystem<IChBuilderDataProvider>(true);
  }
  _sfxManager = sceneStarter.GetController<ISceneAudioController>(true);
  if (_dataProvider == nullptr) {
    platform::Log::Error("The character builder needs a system that keeps the player's characters");
    return;
  }
  if (config == nullptr) config = _dataProvider->CharacterConfig();
  if (config == nullptr) config = std::make_shared<TChBuilderConfig>();

  _model = _dataProvider->SelectedCharacter();
  if (_model == nullptr) {
    _model = TChExtensions::GetRandomCharModel(*config);
    _dataProvider->SetSelectedCharacter(_model);
  }
  if (character != nullptr) character->InitCharacter(&sceneStarter, config, _model, "");

  // The button row and both pickers are objects of this scene: their lists die with this controller.
  if (btnContainer != nullptr) {
    btnContainer->Init(*this, *_model);
    btnContainer->OnTapBtn.AddForever([this](TChBuilderUIPartBtn& button) { OnTapBtn(button); });
  }
  if (colorPicker != nullptr) colorPicker->OnChange.AddForever([this](platform::Color c) { OnColorChanged(c); });
  if (partPicker != nullptr) partPicker->OnChange.AddForever([this](const std::string& id) { OnSpriteChosen(id); });

  for (platform::SceneObject* root : rootObjects) {
    if (root == nullptr) continue;
    for (IChBuilderObject* obj : root->GetComponentsInChildren<IChBuilderObject>(true)) {
      obj->InitObject(*this);
      _objects.push_back(obj);
    }
  }

  if (btnContainer != nullptr) btnContainer->SetDefaultActiveItem();
  OnStart.Invoke();
}

CharacterPartModelPtr TChBuilderController::GetPartModel(const std::string& partId) const {
  return _model != nullptr ? _model->GetPart(partId) : nullptr;
}

void TChBuilderController::PlayTapSfx() {
  if (_sfxManager != nullptr) _sfxManager->Play(sfxTap);
}

void TChBuilderController::ToPrevScene() {
  PlayTapSfx();
  if (_sceneLoader == nullptr) return;
  IChBuilderDataProvider* provider = _dataProvider;
  // Captures the provider pointer and not this, so the save does not depend on the controller
  // still existing when it runs.
  auto save = [provider] {
    if (provider != nullptr) provider->SaveProgress();
  };
  if (!prevSceneId.empty()) {
    nuvo::NCoreExt::LoadScene(*_sceneLoader, prevSceneId, save);
  } else if (nuvo::NEngine* engine = _sceneStarter != nullptr ? _sceneStarter->Engine() : nullptr) {
    nuvo::NCoreExt::LoadPrevScene(*_sceneLoader, *engine, save);
  }
}

void TChBuilderController::OnTapBtn(TChBuilderUIPartBtn& button) {
  // The first selection is silent; the flag is cleared at the end, so later ones play the sound.
  if (!_isFirstTap) PlayTapSfx();
  _isColorMode = button.IsColorSelected();
  // Set before the pickers get the part: the colour picker's SetModel can raise OnChange while it
  // sets up its slider, and OnColorChanged would then work on the previously selected part.
  SelectedPartModel = GetPartModel(button.Id());
  if (partPicker != nullptr) {
    partPicker->SetModel(&button.Model(), SelectedPartModel);
    partPicker->Show(!_isColorMode);
  }
  if (colorPicker != nullptr) {
    colorPicker->SetModel(&button.Model(), SelectedPartModel);
    colorPicker->Show(_isColorMode);
  }
  _isFirstTap = false;
}

void TChBuilderController::OnSpriteChosen(const std::string& spriteId) {
  PlayTapSfx();
  if (character != nullptr && SelectedPartModel != nullptr) character->UpdatePartSprite(SelectedPartModel->id, spriteId);
}

void TChBuilderController::OnColorChanged(platform::Color colour) {
  if (SelectedPartModel == nullptr) return;
  // The part already holds the new colour, written by the picker before it reported, so the
  // character is given the model; the colour argument serves only the button row.
  if (character != nullptr) character->UpdatePartColor(*SelectedPartModel);
  if (btnContainer != nullptr) btnContainer->UpdateColor(SelectedPartModel->id, colour);
}

}  // namespace tolu::charbuilding
