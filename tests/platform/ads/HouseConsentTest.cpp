/*
 * Plays the consent flow that has to come before ads: update the consent information, show the
 * form if one is needed, take the answer, and report the dismissal. The answer goes to the
 * preference store, which outlives a service, so a test can make a new service on the same store
 * to stand for the next start of the program. Results arrive through callbacks when the fixture
 * runs frames, so the checks after an action depend on whether a frame has passed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ads/HouseAdFixture.h"
#include "platform/ads/HouseAdService.h"
#include "platform/ads/HouseConsentForm.h"
#include "platform/scene/SceneObject.h"

namespace {

using platform::AdError;
using platform::ConsentAnswer;
using platform::HouseAdService;

struct HouseConsentTest : lktest::HouseAdFixture {
  void SetUp() override {
    HouseAdFixture::SetUp();
    service->Settings().consentRequired = true;
  }

  // The provider's start: update the consent information, then show the form if one is needed.
  // Returns what the dismissal reported once it came ("" for no error), or nullopt while waiting.
  std::optional<std::string>* Ask() {
    // Forgets the previous result, so that a value found later belongs to this request. The
    // returned pointer refers to this member: a caller can hold it while the form is open and read
    // the result once the form is dismissed.
    _dismissed.reset();
    service->RequestConsentInfoUpdate([this](const std::optional<AdError>& error) {
      if (error) {
        // The prefix tells a failed update from an error reported by the form step, which is not
        // started in this case.
        _dismissed = "update: " + error->message;
        return;
      }
      service->LoadAndShowConsentFormIfRequired(
          [this](const std::optional<AdError>& formError) { _dismissed = formError ? formError->message : ""; });
    });
    Run(1.0F);
    return &_dismissed;
  }
  void NewRun() {
    Restart();
    // The new service gets freshly made settings, so changes made through Settings() on the former
    // one do not carry over. The first test's second pass expects a form from such a service and
    // so relies on the defaults requiring consent.
    platform::HouseAdSettings settings;
    // The service receives a bare pointer, so the fixture's store has to stay alive as long as the
    // service does.
    service = HouseAdService::Create(settings, store.get());
  }

  std::optional<std::string> _dismissed;
};

TEST_F(HouseConsentTest, FirstStartAsksAndTheAnswerIsRemembered) {
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "yes" : "no");
    std::optional<std::string>* dismissed = Ask();
    platform::HouseConsentForm* form = service->OpenConsentForm();
    ASSERT_NE(form, nullptr) << "the first start asks";
    EXPECT_FALSE(dismissed->has_value());
    EXPECT_FALSE(service->CanRequestAds());
    ASSERT_NE(form->AcceptButton(), nullptr);
    ASSERT_NE(form->DeclineButton(), nullptr);

    EXPECT_TRUE(form->Answer(accept));
    EXPECT_FALSE(dismissed->has_value()) << "the dismissal waits for the pump";
    EXPECT_EQ(service->OpenConsentForm(), nullptr);
    Frame();
    EXPECT_EQ(*dismissed, std::optional<std::string>(""));
    // A refusal is a completed answer and dismisses without an error, yet ads stay blocked; only
    // acceptance opens them.
    EXPECT_EQ(service->CanRequestAds(), accept);

    // The next run reads the answer back from the preference file and asks nothing.
    NewRun();
    EXPECT_EQ(service->StoredConsent(), accept ? ConsentAnswer::Accepted : ConsentAnswer::Declined);
    dismissed = Ask();
    EXPECT_EQ(service->OpenConsentForm(), nullptr);
    // The callback comes with no error even though no form was shown, so a caller waiting for the
    // dismissal is not left hanging.
    EXPECT_EQ(*dismissed, std::optional<std::string>(""));
    EXPECT_EQ(service->CanRequestAds(), accept);
    bool loaded = false;
    service->LoadRewarded("unit", [&](auto ad, const auto&) { loaded = ad != nullptr; });
    Run(2.0F);
    EXPECT_EQ(loaded, accept) << "a no keeps every ad away";

    // The deletion is saved before the restart because the next run reads the file; otherwise the
    // second pass would find the first answer and open no form.
    store->DeleteAll();
    store->Save();
    NewRun();
  }
}

TEST_F(HouseConsentTest, ConsentStepsThatCannotAct) {
  // The form before the information update.
  std::optional<std::string> error;
  // No update was requested on this service yet, so the step reports an error on the next frame
  // instead of opening a form.
  service->LoadAndShowConsentFormIfRequired([&](const auto& e) { error = e ? e->message : ""; });
  Frame();
  EXPECT_EQ(error, std::optional<std::string>("The consent information was not updated first."));
  EXPECT_EQ(service->OpenConsentForm(), nullptr);

  // A failing update stops the step.
  service->Settings().failConsentUpdate = true;
  EXPECT_EQ(*Ask(), std::optional<std::string>("update: The consent information could not be updated."));
  EXPECT_EQ(service->OpenConsentForm(), nullptr);

  // The form taken away without an answer reports so, and nothing is remembered.
  service->Settings().failConsentUpdate = false;
  std::optional<std::string>* dismissed = Ask();
  ASSERT_NE(service->OpenConsentForm(), nullptr);
  // Dismiss closes the form without recording anything, unlike Answer, so the stored consent stays
  // at None and a later start can ask again.
  service->OpenConsentForm()->Dismiss();
  Run(0.5F);
  EXPECT_EQ(*dismissed, std::optional<std::string>("The consent form was closed without an answer."));
  EXPECT_EQ(service->StoredConsent(), ConsentAnswer::None);

  // Without consent required there is no form and ads may always be requested.
  service->Settings().consentRequired = false;
  EXPECT_EQ(*Ask(), std::optional<std::string>(""));
  EXPECT_EQ(service->OpenConsentForm(), nullptr);
  EXPECT_TRUE(service->CanRequestAds());
}

TEST_F(HouseConsentTest, AnAdCannotOpenOverTheForm) {
  // The ad has to be loaded while consent is not required, since an unanswered consent blocks
  // loading. Consent is switched on afterwards to get a form open with the ad already in hand.
  service->Settings().consentRequired = false;
  std::shared_ptr<platform::IFullScreenAd> ad;
  service->LoadInterstitial("unit", [&](auto a, const auto&) { ad = a; });
  Run(1.0F);
  ASSERT_TRUE(ad);
  service->Settings().consentRequired = true;
  Ask();
  ASSERT_NE(service->OpenConsentForm(), nullptr);
  std::string failed;
  platform::ScopedConnection link = ad->OnAdFullScreenContentFailed.Add([&](const AdError& e) { failed = e.message; });
  ad->Show();
  Frame();
  // The ad is refused, not queued: no view opens and the failure event gives the reason.
  EXPECT_EQ(service->OpenAd(), nullptr);
  EXPECT_EQ(failed, "Another full-screen ad or form is open.");
}

}  // namespace
