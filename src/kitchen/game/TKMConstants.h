#pragma once
// The game's fixed values: starting coins, the tap sound, the scene names, the chef of each cuisine,
// the random customers and the resource path of ingredient sprites. The chef models are built once,
// on first use, and the same objects are shared for the rest of the run (their random tones differ
// between runs and stay put within one).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/CharacterModel.h"

namespace tolu::kitchen::mirel {

struct TKMConstants {
  // Coins of a new player.
  static constexpr int InitCoins = 10;
  // Texts as constants, so they are usable during any other static initialisation.
  static constexpr const char* SfxTap = "tap";
  static constexpr const char* SceneMenu = "Menu";
  static constexpr const char* SceneSelect = "Select";
  static constexpr const char* SceneGame = "Game";
  // The character list, where the player makes friends who then come to the kitchen as customers.
  static constexpr const char* SceneCharList = "CharList";

  // Cuisine id to chef model, in insertion order.
  using CharacterMap = std::vector<std::pair<std::string, charbuilding::CharacterModelPtr>>;
  // "american", "japanese", "chinese", "mexican" and their chefs, built on first use.
  static const CharacterMap& GameCharacters();
  // The chef of a cuisine (standard id comparison); nullptr for an unknown id.
  static charbuilding::CharacterModelPtr GetGameCharacter(std::string_view gameModeId);

  // "red", "yellow", "dark_yellow", "gold", "dark_red": a new list on each call.
  static std::vector<std::string> RandomHairColors();
  // A new random girl or boy customer: head, mouth, eyes, eyebrows, nose, hair, cloth, each with a
  // uniformly picked sprite id; head "brown", nose "black" and hair a random hair colour, each at a
  // uniform value in [0, 1]; no hat.
  static charbuilding::CharacterModelPtr RandomGirlCharModel();
  static charbuilding::CharacterModelPtr RandomBoyCharModel();
  // A boy or a girl with equal chance.
  static charbuilding::CharacterModelPtr RandomCharModel();

  // New chef models (GameCharacters builds each once).
  static charbuilding::CharacterModelPtr AmericanCharModel();
  static charbuilding::CharacterModelPtr ChineseCharModel();
  static charbuilding::CharacterModelPtr JapaneseCharModel();
  static charbuilding::CharacterModelPtr MexicanCharModel();

  // "ingreds/<gameModeId>/<ingredId>": the resource path of an ingredient's sprite.
  static std::string GetIngredPath(std::string_view gameModeId, std::string_view ingredId);
};

}  // namespace tolu::kitchen::mirel
