// The chef from the kitchen chef template: the cuisine's preset character, the worn dress-up item's
// pieces in their slots (every other slot hidden), and its reactions to right and wrong ingredients.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/TChCharacter.h"
#include "characters/TalkingData.h"
#include "content/kitchen/KitchenLayout.h"
#include "content/kitchen/KitchenPeople.h"
#include "kitchen/game/TKGameChef.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/ToluCookCustomerMouth.h"
#include "kitchen/round/OrderFixture.h"
#include "platform/anim/AnimationPlayer.h"

namespace {

using tolu::kitchen::mirel::TKGameChef;
using tolu::kitchen::mirel::TKMConstants;

// Builds a chef for one cuisine and one worn item on the order fixture's world, then calls its
// reactions directly and reads the outcome from three places: the accessory slots, the animator's
// state and the phrase its mouth is playing. Steps of the clock end a cook or a phrase between
// calls.
class ChefTest : public lktest::OrderFixture {
 protected:
  TKGameChef& Chef(const std::string& cuisine, const std::string& worn) {
    // The cuisine and the worn item are set before the chef is built and initialised, so both are
    // in place when Init gets the round.
    UseCuisine(cuisine);
    progress.character.accId = worn;
    TKGameChef& chef = content::BuildChef(*world);
    chef.Init(round);
    return chef;
  }
  // The slots that show a piece, as "slot:piece", sorted.
  static std::vector<std::string> Worn(const TKGameChef& chef) {
    std::vector<std::string> worn;
    // A slot counts as showing when its object is active and its renderer holds a sprite; either
    // one missing leaves it out.
    for (const auto* slot : chef.Accessories())
      if (slot->Owner().ActiveSelf() && slot->srTarget->sprite) worn.push_back(slot->id + ":" + slot->srTarget->sprite->Name());
    // Sorting makes the result independent of slot order, so expected lists must be in
    // alphabetical order too.
    std::sort(worn.begin(), worn.end());
    return worn;
  }
  // Null when no phrase is playing, so tests assert on it before reading its tag or id.
  static const tolu::TalkingData* Talking(const TKGameChef& chef) { return chef.mouth->TalkController()->CurPlaying(); }
};

TEST_F(ChefTest, WearsTheCuisinesChefBehindTheCounter) {
  TKGameChef& chef = Chef("japanese", "");
  EXPECT_EQ(chef.character->Model(), TKMConstants::GetGameCharacter("japanese"));
  EXPECT_TRUE(chef.Owner().ActiveSelf());
  EXPECT_EQ(chef.GetTransform().Position(), content::kChefPosition);
  EXPECT_EQ(chef.Accessories().size(), 4U);
}

struct WornCase {
  const char* cuisine;
  const char* worn;  // the progress's worn item
  std::vector<std::string> shown;
};

TEST_F(ChefTest, ShowsOnlyTheWornItemsPieces) {
  for (const WornCase& c : {
           WornCase{"american", "", {}},
           WornCase{"american", "sunglasses", {"glasses:glasses_sunglasses"}},
           WornCase{"american", " Bow_Tie ", {"neck:neck_bow_tie"}},
           WornCase{"american", "star_chef", {"glasses:glasses_star", "hand:hand_spatula"}},
           WornCase{"chinese", "lantern_festival", {"hand:hand_lantern", "neck:neck_lucky_knot"}},
           WornCase{"mexican", "no_such_item", {}},
       }) {
    TKGameChef& chef = Chef(c.cuisine, c.worn);
    std::vector<std::string> shown = Worn(chef);
    EXPECT_EQ(shown, c.shown) << c.cuisine << " wearing '" << c.worn << "'";
    chef.Owner().Destroy();
    // A zero-length step lets a frame pass after Destroy, with no time added, before the next case
    // builds its chef in the same world.
    Step(0.0F);
  }
}

TEST_F(ChefTest, ChangingTheItemHidesTheSlotsItDoesNotFill) {
  TKGameChef& chef = Chef("american", "star_chef");
  // This takes piece names, not an item id. The star chef's glasses and spatula must both go, as
  // the new list has neither.
  chef.SetAccessories({"neck_bow_tie"});
  EXPECT_EQ(Worn(chef), std::vector<std::string>{"neck:neck_bow_tie"});
}

TEST_F(ChefTest, CooksAndCheersAtARightIngredientAndSighsAtAWrongOne) {
  TKGameChef& chef = Chef("american", "");
  chef.OnCorrectIngred();
  EXPECT_TRUE(chef.animator->IsInState("Cook"));
  ASSERT_NE(Talking(chef), nullptr);
  EXPECT_EQ(Talking(chef)->tag, "progress");
  EXPECT_EQ(sfx.played.back(), Talking(chef)->id);
  // Twenty steps of 0.1 s, 2 s in all, outlast both the cook and the phrase.
  Step(0.1F, 20);
  EXPECT_TRUE(chef.animator->IsInState("Idle")) << "back to idle after cooking";
  EXPECT_FALSE(chef.IsTalking());
  chef.OnIncorrectIngred();
  ASSERT_NE(Talking(chef), nullptr);
  EXPECT_EQ(Talking(chef)->tag, "sad");
  EXPECT_TRUE(chef.animator->IsInState("Idle")) << "a wrong ingredient is not cooked";
}

TEST_F(ChefTest, QuickTapsCookEachTimeButNeverStackTheChefsVoices) {
  TKGameChef& chef = Chef("american", "");
  chef.OnCorrectIngred();
  const tolu::TalkingData* first = Talking(chef);
  Step(0.05F);
  chef.OnCorrectIngred();
  chef.OnIncorrectIngred();
  // Comparing pointers shows that the first phrase is still the current one after two more
  // reactions.
  EXPECT_EQ(Talking(chef), first);
  EXPECT_EQ(sfx.played.size(), 1U) << "one voice at a time";
  EXPECT_TRUE(chef.animator->IsInState("Cook"));
  EXPECT_LT(chef.animator->NormalizedTime(), 0.1F) << "the cook starts again";
  Step(0.1F, 20);
  chef.OnCorrectIngred();
  EXPECT_EQ(sfx.played.size(), 2U) << "the next phrase once the last has ended";
}

}  // namespace
