// The player's characters as a global system on a data folder of its own: a first start writes an
// empty document; characters, their edited parts and the selection come back after a restart; a
// damaged or foreign document is kept aside and the player starts with none.

#include "platform/base/Services.h"
#include "characters/TChBuilderDataSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/NEngine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"

namespace tolu::charbuilding {
namespace {

namespace fs = std::filesystem;

// Runs the character store through whole engine lifetimes and judges it both by its live state and
// by the text of chars.json. Start builds a scene manager whose boot scene adds an engine with the
// system as its template; Restart drops that manager and builds another, so the second run has to
// load its characters from the document. The folder override must be in place before Start, and a
// reference from an earlier Start is dead once Restart has run. ChlRead returns a file's whole
// content, or an empty string if it cannot be opened.
std::string ChlRead(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class TChBuilderDataSystemTest : public ::testing::Test {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;

  void SetUp() override {
    static int counter = 0;
    _folder = fs::temp_directory_path() / ("lk-chars-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(_folder);
    fs::create_directories(_folder);
    platform::DataFolder::SetOverride(_folder);
    auto config = std::make_shared<TChBuilderConfig>();
    config->partModels = {{"hair", {TChColorRangeData{"gold", {1, 1, 0, 1}, {1, 0.5F, 0, 1}}}, {"a", "b"}}};
    _config = config;
  }
  void TearDown() override {
    _scenes.reset();
    fs::remove_all(_folder);
  }

  // Starts a run: the engine creates, initialises and starts the system.
  TChBuilderDataSystem& Start() {
    _scenes = std::make_unique<platform::SceneManager>();
    _scenes->Register("Boot", 0, [this](platform::Scene& s) {
      s.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {TChBuilderDataSystem::Template(_config)};
    });
    _scenes->LoadSceneNow("Boot");
    // Dereferenced unchecked, so this relies on the engine having created the system by the time
    // LoadSceneNow returns.
    return *nuvo::NEngine::Instance()->GetSystem<TChBuilderDataSystem>();
  }
  TChBuilderDataSystem& Restart() {
    // Needed before Start, whose assignment would otherwise construct the new manager before
    // destroying the old one, leaving two alive at once.
    _scenes.reset();
    return Start();
  }
  std::string Doc() const { return ChlRead(_folder / "chars.json"); }
  // Files beside "chars.json" that hold exactly text: the kept-aside copies of a refused document.
  int KeptAside(const std::string& text) const {
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(_folder)) {
      const std::string name = entry.path().filename().string();
      // The content has to match exactly, so a copy that was cut short or rewritten does not
      // count.
      if (name != "chars.json" && name.starts_with("chars") && ChlRead(entry.path()) == text) ++kept;
    }
    return kept;
  }

  fs::path _folder;
  std::shared_ptr<const TChBuilderConfig> _config;
  std::unique_ptr<platform::SceneManager> _scenes;
};

TEST_F(TChBuilderDataSystemTest, AFirstStartWritesAnEmptyListAndIsFoundAsTheProvider) {
  TChBuilderDataSystem& system = Start();
  EXPECT_EQ(Doc(), R"({"selectedId":"","characters":[]})");
  EXPECT_TRUE(system.UnlockedCharacters().empty());
  EXPECT_EQ(system.SelectedCharacter(), nullptr);
  EXPECT_EQ(system.CharacterConfig(), _config);
  // Asking by interface has to yield the same object as asking by the concrete class.
  EXPECT_EQ(nuvo::NEngine::Instance()->GetSystem<IChBuilderDataProvider>(), &system);
}

TEST_F(TChBuilderDataSystemTest, CharactersTheirEditsAndTheSelectionComeBackAfterARestart) {
  TChBuilderDataSystem& system = Start();
  auto first = std::make_shared<CharacterModel>();
  first->AddPart({"hair", "a", ColorModel("gold", 0.25F)});
  // The fixture configures only hair, so this entry also shows that loading keeps parts the
  // configuration does not know.
  first->AddPart({"eyes", "b", std::nullopt});
  auto second = std::make_shared<CharacterModel>();
  second->AddPart({"hair", "b", std::nullopt});
  system.AddCharacter(first);
  system.AddCharacter(second);
  system.SetSelectedCharacter(second);
  // The builder edits the selected model in place, then saves.
  second->GetPart("hair")->spriteId = "a";
  // The entry had no colour before. The test edits the object it handed to the system and never
  // passes it in again, so SaveProgress has to write the current state of the shared model.
  second->GetPart("hair")->color = ColorModel("gold", 0.75F);
  system.SaveProgress();

  TChBuilderDataSystem& again = Restart();
  ASSERT_EQ(again.UnlockedCharacters().size(), 2U);
  EXPECT_EQ(again.UnlockedCharacters()[0]->ToJson(), first->ToJson());
  EXPECT_EQ(again.UnlockedCharacters()[1]->ToJson(), second->ToJson());
  ASSERT_NE(again.SelectedCharacter(), nullptr);
  // Compares pointers, because edits made through a separate copy of the selected character would
  // not show in the list.
  EXPECT_EQ(again.SelectedCharacter(), again.UnlockedCharacters()[1]) << "the selection is one of the list";
  EXPECT_FLOAT_EQ(again.SelectedCharacter()->GetPart("hair")->color->value, 0.75F);
}

// The builder opened with nothing selected makes a character and selects it: it joins the player's
// characters, once, so its edits survive a restart.
TEST_F(TChBuilderDataSystemTest, ASelectedCharacterOutsideTheListJoinsItOnce) {
  TChBuilderDataSystem& system = Start();
  // This one is never selected. It takes index 0, so the character that joins by selection has to
  // end up at index 1.
  system.AddCharacter(std::make_shared<CharacterModel>());
  auto made = std::make_shared<CharacterModel>();
  made->AddPart({"hair", "b", std::nullopt});
  system.SetSelectedCharacter(made);
  // By now the character is in the list, so a repeated selection must not append it again; that
  // would give three entries after the restart.
  system.SetSelectedCharacter(made);
  system.SaveProgress();
  TChBuilderDataSystem& again = Restart();
  ASSERT_EQ(again.UnlockedCharacters().size(), 2U);
  ASSERT_NE(again.SelectedCharacter(), nullptr);
  EXPECT_EQ(again.SelectedCharacter(), again.UnlockedCharacters()[1]);
  EXPECT_EQ(again.SelectedCharacter()->ToJson(), made->ToJson());
}

// A document whose bytes are unusable is kept aside and the player starts with no characters; one
// with some bad fields is kept aside too, but every good character stays: only the bad field takes
// its default, and a character that cannot be told apart (no id, a repeated one) is left out.
TEST_F(TChBuilderDataSystemTest, AnUnusableDocumentIsKeptAsideAndEveryGoodCharacterStays) {
  struct Case {
    const char* name;
    std::string stored;
    std::size_t characters;  // after the start
    bool keptAside;
  };
  const std::string good = R"({"id":"Char_b","parts":[{"id":"hair","spriteId":"h1","color":{"id":"hair","value":0.25}}]})";
  const Case cases[] = {
      {"truncated", R"({"selectedId":"","characters":[{"id":"Char_a","parts":[)", 0, true},
      {"not json", "hello", 0, true},
      {"wrong type", R"({"selectedId":"","characters":{"id":"Char_a"}})", 0, true},
      {"empty id", R"({"selectedId":"","characters":[{"id":"","parts":[]},)" + good + "]}", 1, true},
      {"repeated id", R"({"selectedId":"","characters":[{"id":"Char_a","parts":[]},{"id":"Char_a","parts":[]}]})", 1, true},
      {"empty part id", R"({"selectedId":"","characters":[{"id":"Char_a","parts":[{"id":"","spriteId":"a","color":null}]}]})", 1, true},
      {"one bad colour", R"({"selectedId":"Char_b","characters":[{"id":"Char_a","parts":[{"id":"skin","spriteId":"s","color":{"id":"skin","value":"pink"}}]},)" + good + "]}", 2, true},
      {"sound", R"({"selectedId":"Char_b","characters":[{"id":"Char_a","parts":[{"id":"skin","spriteId":"s","color":{"id":"skin","value":0.75}}]},)" + good + "]}", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    _scenes.reset();
    fs::remove_all(_folder);
    fs::create_directories(_folder);
    std::ofstream(_folder / "chars.json") << c.stored;
    TChBuilderDataSystem& system = Start();
    EXPECT_EQ(system.UnlockedCharacters().size(), c.characters);
    EXPECT_EQ(KeptAside(c.stored), c.keptAside ? 1 : 0) << "the original is kept under a new name";
    if (c.characters == 0) {
      EXPECT_EQ(Doc(), R"({"selectedId":"","characters":[]})") << "a new player's document";
    }
    if (c.characters == 2) {
      ASSERT_NE(system.SelectedCharacter(), nullptr);
      EXPECT_EQ(system.SelectedCharacter()->id, "Char_b");
      const auto& skin = system.UnlockedCharacters()[0]->parts.at(0);
      ASSERT_TRUE(skin->color.has_value());
      EXPECT_EQ(skin->color->id, "skin");
      EXPECT_FLOAT_EQ(skin->color->value, c.keptAside ? 0.5F : 0.75F) << "only the bad value defaults";
      EXPECT_FLOAT_EQ(system.UnlockedCharacters()[1]->parts.at(0)->color->value, 0.25F);
    }
  }
}

}  // namespace
}  // namespace tolu::charbuilding
