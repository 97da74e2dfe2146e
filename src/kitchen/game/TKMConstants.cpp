#include "kitchen/game/TKMConstants.h"

#include <initializer_list>
#include <memory>
#include <optional>

#include "core/ListExt.h"
#include "core/MathExtensions.h"
#include "core/StringExt.h"
#include "platform/device/Random.h"

namespace tolu::kitchen::mirel {
namespace {

using charbuilding::CharacterModel;
using charbuilding::CharacterModelPtr;
using charbuilding::ColorModel;

// One part entry of a table: sprite id and optional colour.
struct PartSpec {
  const char* id;
  const char* spriteId;
  // std::nullopt adds the part without a colour of its own.
  std::optional<ColorModel> color;
};

// Parts are added in the order the table lists them, each call giving a new model.
CharacterModelPtr Build(std::initializer_list<PartSpec> parts) {
  auto model = std::make_shared<CharacterModel>();
  for (const PartSpec& part : parts) model->AddPart({part.id, part.spriteId, part.color});
  return model;
}

ColorModel Tone(const char* id, float value) { return ColorModel(id, value); }
// Draws at the moment the table is evaluated, so the tone is fixed once the model is built.
ColorModel RandomTone(const char* id) { return ColorModel(id, platform::Random::Value()); }

// The lists are filled by position in the girl and boy functions, so reordering these members
// would silently hand, say, mouth ids to the eyes.
struct SpriteLists {
  std::vector<std::string> head, mouth, eyes, eyebrows, nose, hair, cloth;
};

// Needs a list with at least one id, since the picked element is dereferenced at once; the
// shortest list used here has two. The id is returned as a copy, so the list may be a temporary.
std::string Pick(const std::vector<std::string>& ids) { return *nuvo::ListExt::PickRandom(ids); }

// The draws happen in table order: per part the sprite, then the colour id, then its value.
CharacterModelPtr RandomCustomer(const SpriteLists& lists) {
  auto model = std::make_shared<CharacterModel>();
  const std::string head = Pick(lists.head);
  model->AddPart({"head", head, RandomTone("brown")});
  model->AddPart({"mouth", Pick(lists.mouth), std::nullopt});
  model->AddPart({"eyes", Pick(lists.eyes), std::nullopt});
  model->AddPart({"eyebrows", Pick(lists.eyebrows), std::nullopt});
  const std::string nose = Pick(lists.nose);
  model->AddPart({"nose", nose, RandomTone("black")});
  const std::string hair = Pick(lists.hair);
  // Drawn into a local because the arguments of one constructor call have no fixed order of
  // evaluation. With both draws inside the ColorModel call, the value could be drawn before the
  // colour id and the table order would be lost.
  const std::string hairColor = Pick(TKMConstants::RandomHairColors());
  model->AddPart({"hair", hair, ColorModel(hairColor, platform::Random::Value())});
  model->AddPart({"cloth", Pick(lists.cloth), std::nullopt});
  return model;
}

}  // namespace

const TKMConstants::CharacterMap& TKMConstants::GameCharacters() {
  // The first call runs the lambda and with it all random tones of the chefs: three draws for the
  // American, then one each for the Japanese, Chinese and Mexican. Later calls draw nothing. The
  // order of the entries is therefore also the order of the draws.
  static const CharacterMap characters = [] {
    CharacterMap map;
    map.emplace_back("american", AmericanCharModel());
    map.emplace_back("japanese", JapaneseCharModel());
    map.emplace_back("chinese", ChineseCharModel());
    map.emplace_back("mexican", MexicanCharModel());
    return map;
  }();
  return characters;
}

CharacterModelPtr TKMConstants::GetGameCharacter(std::string_view gameModeId) {
  // The models are handed out as stored, so two lookups of the same cuisine give the same object.
  for (const auto& [id, model] : GameCharacters())
    if (nuvo::StringExt::CompareStandard(id, gameModeId)) return model;
  return nullptr;
}

std::vector<std::string> TKMConstants::RandomHairColors() { return {"red", "yellow", "dark_yellow", "gold", "dark_red"}; }

CharacterModelPtr TKMConstants::RandomGirlCharModel() {
  // In the order of SpriteLists: head, mouth, eyes, eyebrows, nose, hair, cloth. The sprites alone
  // allow 3 * 3 * 3 * 3 * 3 * 9 * 2 = 4374 different girls, before colours.
  const SpriteLists girl{{"a", "b", "c"}, {"e", "f", "h"}, {"a", "g", "i"}, {"a", "h", "i"}, {"a", "d", "e"},
                         {"f", "g", "h", "i", "j", "k", "l", "m", "n"}, {"b", "g"}};
  return RandomCustomer(girl);
}

CharacterModelPtr TKMConstants::RandomBoyCharModel() {
  // Same order as for the girls, with the same heads and mouths but other choices for the rest: 3
  // * 3 * 4 * 8 * 6 * 7 * 4 = 48384 sprite combinations.
  const SpriteLists boy{{"a", "b", "c"},
                        {"e", "f", "h"},
                        {"a", "b", "f", "i"},
                        {"a", "b", "c", "d", "e", "g", "h", "i"},
                        {"a", "b", "c", "d", "e", "f"},
                        {"a", "b", "c", "d", "e", "o", "p"},
                        {"a", "c", "d", "e"}};
  return RandomCustomer(boy);
}

CharacterModelPtr TKMConstants::RandomCharModel() {
  return nuvo::MathExtensions::RandomBetween(0, 1) == 1 ? RandomBoyCharModel() : RandomGirlCharModel();
}

// The one chef with tinted eyebrows; eyebrows, nose and hair each draw their own tone, while the
// head's is fixed.
CharacterModelPtr TKMConstants::AmericanCharModel() {
  return Build({{"head", "f", Tone("lightyellow", 0.1F)},
                {"mouth", "f", std::nullopt},
                {"eyes", "b", std::nullopt},
                {"eyebrows", "b", RandomTone("yellow")},
                {"nose", "e", RandomTone("pink")},
                {"hair", "a", RandomTone("gold")},
                {"cloth", "k", std::nullopt},
                {"hat", "k", std::nullopt}});
}

CharacterModelPtr TKMConstants::ChineseCharModel() {
  return Build({{"head", "d", Tone("lightyellow", 0.3F)},
                {"mouth", "e", std::nullopt},
                {"eyes", "i", std::nullopt},
                {"eyebrows", "b", std::nullopt},
                {"nose", "a", RandomTone("black")},
                {"hair", "g", Tone("black", 0.5F)},
                {"cloth", "n", std::nullopt},
                {"hat", "n", std::nullopt}});
}

// The only chef table without a "hat" entry. Head and hair tones are fixed, so just the nose
// varies between builds.
CharacterModelPtr TKMConstants::JapaneseCharModel() {
  return Build({{"head", "d", Tone("lightyellow", 0.2F)},
                {"mouth", "h", std::nullopt},
                {"eyes", "g", std::nullopt},
                {"eyebrows", "c", std::nullopt},
                {"nose", "a", RandomTone("black")},
                {"hair", "m", Tone("black", 0.3F)},
                {"cloth", "m", std::nullopt}});
}

CharacterModelPtr TKMConstants::MexicanCharModel() {
  return Build({{"head", "a", Tone("brown", 0.5F)},
                {"mouth", "f", std::nullopt},
                {"eyes", "f", std::nullopt},
                {"eyebrows", "g", std::nullopt},
                {"nose", "f", RandomTone("black")},
                {"hair", "l", Tone("black", 0.8F)},
                {"cloth", "l", std::nullopt},
                {"hat", "l", std::nullopt}});
}

std::string TKMConstants::GetIngredPath(std::string_view gameModeId, std::string_view ingredId) {
  return "ingreds/" + std::string(gameModeId) + "/" + std::string(ingredId);
}

}  // namespace tolu::kitchen::mirel
