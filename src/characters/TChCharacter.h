#pragma once
// The character component on a character template's root object. InitCharacter binds every part
// component below it (inactive ones included) and applies a model; afterwards the whole model can
// be replaced (SetModel) or changed part by part (UpdatePartSprite, UpdatePartColor).
//
// The character-building library (the TCh classes and the character records) lives in namespace
// tolu::charbuilding, its talking in namespace tolu. The game's own part classes live with the game
// in src/kitchen/game: those with the game's prefix and the sibling games' (TKM, TLQ, TVU) in
// tolu::kitchen::mirel, the kitchen library's customer parts (ToluCook...) in tolu.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharacterModel.h"
#include "characters/IChCharacterPart.h"
#include "characters/TChBuilderConfig.h"
#include "platform/scene/Component.h"

namespace nuvo {
class ISceneStarter;
}
namespace platform {
class SpriteRenderer;
}

namespace tolu::charbuilding {

class TChCharacter : public platform::Component {
 public:
  // Stores the starter and configuration, calls InitPart(this, suffix) on every part component of
  // the root and its descendants in hierarchy order, applies model and activates the root object.
  virtual void InitCharacter(nuvo::ISceneStarter* sceneStarter, std::shared_ptr<const TChBuilderConfig> config,
                             CharacterModelPtr model, const std::string& suffix);

  // The scene's starter, for parts that need scene controllers; nullptr when none was given.
  nuvo::ISceneStarter* SceneStarter() const { return _sceneStarter; }
  const std::shared_ptr<const TChBuilderConfig>& Config() const { return _config; }

  const CharacterModelPtr& Model() const { return _model; }
  // Applies a whole model: each entry, in order, goes (shared) to every part whose id matches. Parts
  // no entry names keep their look; entries no part answers to are ignored.
  void SetModel(CharacterModelPtr model);

  // Every part whose id matches (standard comparison), in hierarchy order; may be empty.
  std::vector<IChCharacterPart*> GetParts(std::string_view partId) const;
  // UpdateSprite(spriteId) on every part with that id.
  void UpdatePartSprite(std::string_view partId, const std::string& spriteId);
  // UpdateColor() on every part whose id matches partModel.id, and on the parts that follow its
  // colour (ColorSourceOf).
  void UpdatePartColor(const CharacterPartModel& partModel);
  // The part whose colour a part without a colour of its own is drawn in: the eyebrows take the
  // hair's, so their grey art comes out a darker shade of the hair; empty for every other part.
  static std::string_view ColorSourceOf(std::string_view partId);
  // The sprite renderer of every part that has one, in hierarchy order.
  std::vector<platform::SpriteRenderer*> PartRenderers() const;
  const std::vector<IChCharacterPart*>& Parts() const { return _parts; }

 private:
  nuvo::ISceneStarter* _sceneStarter = nullptr;
  std::shared_ptr<const TChBuilderConfig> _config;
  CharacterModelPtr _model;
  std::vector<IChCharacterPart*> _parts;
};

}  // namespace tolu::charbuilding
