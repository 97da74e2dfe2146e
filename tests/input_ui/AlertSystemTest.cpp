// The alert hub and a scene's alert view: listeners belong to a scene, and the view shows what it is
// asked, hides before running the chosen option (so that option may ask for the next alert), and
// stands the yes button alone when there is no second option.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NEngine.h"
#include "input_ui/NAlertSystem.h"
#include "input_ui/NAlertView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace nuvo {
namespace {

// A bare view: labels and buttons on plain objects, the yes button at x -200.
NAlertView& AddView(platform::Scene& s) {
  platform::SceneObject& root = s.CreateObject("Alert");
  NAlertView& view = root.AddComponent<NAlertView>();
  view.view = &s.CreateObject("View", &root);
  view.box = &platform::RectTransform::Of(s.CreateObject("Box", view.view));
  platform::SceneObject& box = view.box->Owner();
  view.txtTitle = &s.CreateObject("Title", &box).AddComponent<platform::TextLabel>();
  view.txtContent = &s.CreateObject("Content", &box).AddComponent<platform::TextLabel>();
  view.btnYes = &s.CreateObject("Yes", &box);
  // The alignment checks depend on this x: the yes button is expected at 0 when it stands alone
  // and back at -200 when a no button is beside it.
  platform::RectTransform::Of(*view.btnYes).SetAnchoredPosition({-200.0F, -100.0F});
  view.txtYes = &view.btnYes->AddComponent<platform::TextLabel>();
  view.btnNo = &s.CreateObject("No", &box);
  view.txtNo = &view.btnNo->AddComponent<platform::TextLabel>();
  return view;
}

// Both scenes are registered up front, and each builder stores its own view pointer when its scene
// loads. Only the first scene makes an engine, and the alerts pointer is fetched once from it, so
// the tests rely on that system outliving the change to the second scene.
class AlertSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    _m.Register("First", 0, [this](platform::Scene& s) {
      s.CreateObject("Engine").AddComponent<NEngine>().m_systemTemplates = {NAlertSystem::Template()};
      firstView = &AddView(s);
    });
    _m.Register("Second", 1, [this](platform::Scene& s) { secondView = &AddView(s); });
    _m.LoadSceneNow("First");
    // One frame has to pass after the load before the system is asked for and the view is used.
    Frame();
    alerts = NEngine::Instance()->GetSystem<NAlertSystem>();
    ASSERT_NE(alerts, nullptr);
  }
  void Frame() {
    _m.Update(1.0F / 60.0F);
    _m.EndFrame();
  }
  // LoadScene only queues the change, hence two frames: with one, the second view would exist but
  // would not be listening yet. A failed assertion here returns from this helper only, so the
  // caller checks secondView itself before using it.
  void LoadSecond() {
    ASSERT_TRUE(_m.LoadScene("Second"));
    Frame();  // applies the load
    Frame();  // the new view starts
  }

  NAlertSystem* alerts = nullptr;
  NAlertView* firstView = nullptr;
  NAlertView* secondView = nullptr;

 private:
  platform::SceneManager _m;
};

TEST_F(AlertSystemTest, ListenersAreDroppedAtASceneChangeAndTheNewViewListensAgain) {
  int heard = 0;
  alerts->OnShow.AddForever([&heard](const ShowOptions&) { ++heard; });
  alerts->Show({"Hi", "First scene", {"OK", {}}, {}});
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(firstView->IsShowing()) << "the first scene's load did not drop its view";

  LoadSecond();
  alerts->Show({"Hi", "Second scene", {"OK", {}}, {}});
  EXPECT_EQ(heard, 1) << "the listener of the first scene is gone";
  ASSERT_NE(secondView, nullptr);
  EXPECT_TRUE(secondView->IsShowing());
  EXPECT_EQ(secondView->txtContent->text, "Second scene");
  EXPECT_EQ(alerts->CurShowOptions().Content, "Second scene");
  alerts->Hide();
  EXPECT_FALSE(secondView->IsShowing());
  EXPECT_FALSE(secondView->view->ActiveSelf());
}

TEST_F(AlertSystemTest, ChoosingHidesTheAlertThenRunsTheOptionWhichMayAskAgain) {
  std::vector<std::string> ran;
  ShowOptions question{
      "Reset?", "Start again from the beginning?", {"Yes", {}}, {"No", [&ran] { ran.push_back("no"); }}};
  question.YesOption.OnTap = [this, &ran] {
    // The option asks for the next alert from inside Yes(). If the view hid itself after running
    // the option instead of before, it would take down the alert that was just requested.
    ran.push_back("yes");
    EXPECT_FALSE(firstView->IsShowing()) << "hidden before the option runs";
    alerts->Show({"Done", "All clean!", {"OK", [&ran] { ran.push_back("ok"); }}, {}});
  };
  alerts->Show(question);
  EXPECT_TRUE(firstView->view->ActiveSelf());
  EXPECT_EQ(firstView->txtTitle->text, "Reset?");
  EXPECT_EQ(firstView->txtYes->text, "Yes");
  EXPECT_EQ(firstView->txtNo->text, "No");
  EXPECT_TRUE(firstView->btnNo->ActiveSelf());
  EXPECT_FLOAT_EQ(platform::RectTransform::Of(*firstView->btnYes).AnchoredPosition().x, -200.0F);

  // This one call hides the question, runs the option and shows the follow-up, so on return the
  // labels and buttons already belong to "Done".
  firstView->Yes();
  EXPECT_EQ(ran, (std::vector<std::string>{"yes"}));
  EXPECT_TRUE(firstView->IsShowing()) << "the follow-up alert stays up";
  EXPECT_EQ(firstView->txtTitle->text, "Done");
  EXPECT_FALSE(firstView->btnNo->ActiveSelf()) << "one option: no second button";
  EXPECT_FLOAT_EQ(platform::RectTransform::Of(*firstView->btnYes).AnchoredPosition().x, 0.0F);
  // The method is called directly, not through the inactive button, so the view itself has to
  // ignore a choice that is not offered.
  firstView->No();
  EXPECT_TRUE(firstView->IsShowing()) << "the hidden no button does nothing";
  firstView->Yes();
  firstView->Yes();
  EXPECT_EQ(ran, (std::vector<std::string>{"yes", "ok"})) << "a second tap after hiding does nothing";
  EXPECT_FALSE(firstView->IsShowing());

  alerts->Show(question);
  EXPECT_FLOAT_EQ(platform::RectTransform::Of(*firstView->btnYes).AnchoredPosition().x, -200.0F) << "back beside no";
  firstView->No();
  EXPECT_EQ(ran.back(), "no");
}

TEST_F(AlertSystemTest, TheBoxPopsInAndSettlesAtFullSize) {
  alerts->Show({"Hi", "", {"OK", {}}, {}});
  EXPECT_FLOAT_EQ(firstView->box->LocalScale().x, NAlertView::PopStartScale);
  Frame();
  const float early = firstView->box->LocalScale().x;
  EXPECT_GT(early, NAlertView::PopStartScale);
  EXPECT_LT(early, 1.0F);
  // With the frame above this makes 21 frames of 1/60 s, 0.35 s in all, by which time the pop must
  // have finished.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FLOAT_EQ(firstView->box->LocalScale().x, 1.0F);
}

}  // namespace
}  // namespace nuvo
