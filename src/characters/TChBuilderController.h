#pragma once
// The character builder's scene controller. The player edits the data provider's selected character
// part by part: the row of part buttons picks the part, the part picker its sprite variant and the
// colour picker (with its slider) its colour. Every choice goes into the provider's model object and
// onto the shown character at once; the character is saved through the provider only when the player
// leaves with the back button (ToPrevScene).

#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterModel.h"
#include "characters/TChBuilderConfig.h"
#include "core/ISceneStarter.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform
namespace tolu {
class ISceneAudioController;
class NTaskQueue;
}  // namespace tolu

namespace tolu::charbuilding {

class IChBuilderDataProvider;
class IChBuilderObject;
class TChBuilderUIColorPicker;
class TChBuilderUIPartBtn;
class TChBuilderUIPartBtnContainer;
class TChBuilderUIPartPicker;
class TChCharacter;

class TChBuilderController : public platform::Component, public nuvo::ISceneController {
 public:
  // Scene data. config: the builder configuration (unset: the provider's CharacterConfig).
  platform::Camera* renderCamera = nullptr;
  std::shared_ptr<const TChBuilderConfig> config;
  std::vector<platform::SceneObject*> rootObjects;
  TChBuilderUIPartBtnContainer* btnContainer = nullptr;
  TChCharacter* character = nullptr;
  TChBuilderUIColorPicker* colorPicker = nullptr;
  TChBuilderUIPartPicker* partPicker = nullptr;
  // The scene the back button leads to; empty: the scene before this one.
  std::string prevSceneId;
  std::string sfxTap = "tap";
  // Raised once the scene is set up (the first part selected).
  platform::Event<> OnStart;

  // The part being edited (an entry of the selected character, shared with the shown character).
  CharacterPartModelPtr SelectedPartModel;

  // Takes the provider and the scene loader from the engine and the sound player from the starter;
  // draws the selected character (a new random one, selected, when the provider has none), builds
  // the button row, initialises every IChBuilderObject under rootObjects, selects the first part and
  // raises OnStart. Without a provider the scene stays empty.
  void InitSceneController(nuvo::ISceneStarter& sceneStarter) override;
  // SelectedCharacter's part partId (standard comparison); nullptr when it has none.
  CharacterPartModelPtr GetPartModel(const std::string& partId) const;
  void PlayTapSfx();
  // The back button: "tap", then the scene change whose first step saves through the provider.
  void ToPrevScene();

  platform::Camera* RenderCamera() const { return renderCamera; }
  const std::shared_ptr<const TChBuilderConfig>& Config() const { return config; }
  CharacterModelPtr Model() const { return _model; }
  // Whether the pickers show colours (the selected button's extension is highlighted).
  bool IsColorMode() const { return _isColorMode; }
  nuvo::ISceneStarter* SceneStarter() const { return _sceneStarter; }

 private:
  void OnTapBtn(TChBuilderUIPartBtn& button);
  void OnSpriteChosen(const std::string& spriteId);
  void OnColorChanged(platform::Color colour);

  nuvo::ISceneStarter* _sceneStarter = nullptr;
  IChBuilderDataProvider* _dataProvider = nullptr;
  NTaskQueue* _sceneLoader = nullptr;
  ISceneAudioController* _sfxManager = nullptr;
  CharacterModelPtr _model;
  std::vector<IChBuilderObject*> _objects;
  bool _isFirstTap = true;
  bool _isColorMode = false;
};

}  // namespace tolu::charbuilding
