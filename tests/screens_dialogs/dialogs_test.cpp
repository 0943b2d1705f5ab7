// The settings, pause, quit, shop and free-gems dialogs in the real
// interface, with the local store, switches and link opener.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialog_fixture.h"
#include "engine/application.h"
#include "frame/log_manager.h"
#include "screens/dialogs/free_diamonds_view_controller.h"
#include "screens/dialogs/pause_view_controller.h"
#include "screens/dialogs/quit_view_controller.h"
#include "screens/dialogs/settings_view_controller.h"
#include "screens/dialogs/shop_item.h"
#include "screens/dialogs/shop_view_controller.h"
#include "screens/dialogs/support_email.h"

using Lorvane::Screens::FreeDiamondsViewController;
using Lorvane::Screens::PauseViewController;
using Lorvane::Screens::QuitViewController;
using Lorvane::Screens::SettingsButton;
using Lorvane::Screens::SettingsViewController;
using Lorvane::Screens::ShopItem;
using Lorvane::Screens::ShopViewController;
using Lorvane::Screens::SupportEmail;

namespace {

// Searches all messages the log manager holds and cannot tell when one was logged, so the text
// searched for must be one that no earlier step would produce.
bool Logged(const std::string& part) {
  for (const auto& m : GameFramework::LogManager::Messages())
    if (m.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

// ---- switches ----

TEST_F(DialogTest, EachSwitchTappedTwiceReturnsSettingAndOverlay) {
  using Record = Lorvane::Storage::StorageDatas::SettingsData;
  // The button is found through a function because its controller exists only once the view is
  // open. The getter is a member pointer, so one loop can check different settings.
  struct Case {
    const char* name;
    ViewType view;
    std::function<SettingsButton*(Lorvane::UI::View::ViewElementController*)> button;
    bool (Record::*stored)() const;
  };
  // Music and sound are listed for both dialogs because both change the same stored values; only
  // the settings dialog has a notification switch here.
  const Case cases[] = {
      {"settings music", ViewType::Settings, [](auto* c) { return dynamic_cast<SettingsViewController*>(c)->musicButton.Get(); }, &Record::MusicEnable},
      {"settings sound", ViewType::Settings, [](auto* c) { return dynamic_cast<SettingsViewController*>(c)->soundButton.Get(); }, &Record::SoundEnable},
      {"settings notifications", ViewType::Settings,
       [](auto* c) { return dynamic_cast<SettingsViewController*>(c)->notificationButton.Get(); }, &Record::NotificationEnable},
      {"pause music", ViewType::Pause, [](auto* c) { return dynamic_cast<PauseViewController*>(c)->musicButton.Get(); }, &Record::MusicEnable},
      {"pause sound", ViewType::Pause, [](auto* c) { return dynamic_cast<PauseViewController*>(c)->soundButton.Get(); }, &Record::SoundEnable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Views().EnterView(c.view, false, {}));
    Settle();
    SettingsButton* button = c.button(Views().CurrentViewElementController());
    ASSERT_NE(button, nullptr);
    // Each case expects to start switched on with no overlay. The second toggle below restores
    // that, which matters because the pause cases read the same music and sound values as the
    // settings cases.
    EXPECT_TRUE((SettingsRecord().*c.stored)());
    EXPECT_FALSE(button->IsOverlayShown());
    // Clears the mark left by earlier changes, so that a dirty record after the toggle can only
    // come from the toggle.
    SettingsRecord().SetIsDirty(false);
    button->Toggle();
    EXPECT_FALSE((SettingsRecord().*c.stored)());
    EXPECT_TRUE(SettingsRecord().IsDirty());
    EXPECT_TRUE(button->IsOverlayShown());
    button->Toggle();
    EXPECT_TRUE((SettingsRecord().*c.stored)());
    EXPECT_FALSE(button->IsOverlayShown());
    Views().TryQuitView(true);
    Settle();
  }
}

TEST_F(DialogTest, SwitchFollowsChangesFromElsewhereAndStartsFromStoredValue) {
  SettingsRecord().SetMusicEnable(false);
  // The record was changed directly and not through the audio service, so the service is
  // initialized again before the dialog opens.
  audio->Initialize();
  auto* settings = Show<SettingsViewController>(ViewType::Settings);
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->musicButton->IsOverlayShown());
  EXPECT_FALSE(settings->soundButton->IsOverlayShown());
  // Changed through the service while the dialog is open and without a tap, so the overlay can
  // only be right if the button follows the service.
  audio->SetSoundEnable(false);
  EXPECT_TRUE(settings->soundButton->IsOverlayShown());
  // The same value again is no change: nothing stored, no event.
  SettingsRecord().SetIsDirty(false);
  audio->SetSoundEnable(false);
  EXPECT_FALSE(SettingsRecord().IsDirty());
}

// ---- remove ads ----

TEST_F(DialogTest, RemoveAdsTextTakesThePriceOnlyWhenTheProductIsKnown) {
  auto* settings = Show<SettingsViewController>(ViewType::Settings);
  ASSERT_NE(settings, nullptr);
  // The price is the only inserted value. It depends on the manager's product data: once that is
  // emptied below, the list is empty too.
  EXPECT_EQ(settings->textRemoveAds->InsertValues(), std::vector<std::string>{"$2.99"});
  EXPECT_TRUE(settings->removeAdsButton->node().activeSelf());
  Views().TryQuitView(true);
  Settle();

  // Starts the manager again with no products and no catalog. The settings dialog is closed first,
  // so the pause dialog opens on the empty state.
  Purchase().Initialize({}, {});
  auto* pause = Show<PauseViewController>(ViewType::Pause);
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->textRemoveAds->InsertValues().empty());
  // Nothing to buy: the button is not offered at all.
  EXPECT_FALSE(pause->removeAdsButton->node().activeSelf());
}

TEST_F(DialogTest, RemoveAdsBoughtFromSettingsHidesTheOffer) {
  auto* settings = Show<SettingsViewController>(ViewType::Settings);
  ASSERT_NE(settings, nullptr);
  settings->removeAdsButton->Click();
  ASSERT_NE(store->Overlay(), nullptr);
  store->Overlay()->Buy();
  // Buy does not complete the purchase at once; the store confirms it after ConfirmSeconds, and
  // the extra 0.1 seconds carries the wait past that moment.
  Wait(store->ConfirmSeconds() + 0.1f);
  EXPECT_TRUE(Player().IsRemoveAds());
  // The dialog has stayed open since the click, so the button must hide without the view being
  // opened again.
  EXPECT_FALSE(settings->removeAdsButton->node().activeSelf());
}

// ---- support, privacy, language, level ----

TEST(SupportEmail, BodyNamesLevelOneForIndexZeroAndEncodesValues) {
  SupportEmail::Facts facts;
  facts.productName = "Lorvane";
  facts.systemVersion = "Linux 6.1";
  facts.model = "x86_64";
  facts.screenWidth = 540;
  facts.screenHeight = 960;
  // The index counts from zero and the mail counts from one, so 0 has to appear as "Level:1".
  facts.levelIndex = 0;
  facts.levelLanguage = "English";
  // Left as it is, the "&cc=x" would end the body and add a copy recipient to the mail link.
  // Encoded, "&" becomes %26 and "=" becomes %3D, giving "1.2%26cc%3Dx".
  facts.appVersion = "1.2&cc=x";
  const std::string body = SupportEmail::Body(facts);
  // Searching backwards from position 0 can only match at the start, so a result of 0 means the
  // body begins with this text.
  EXPECT_EQ(body.rfind("%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0aPlease don't delete", 0), 0u);
  EXPECT_NE(body.find("Level:1%0d%0a"), std::string::npos);
  EXPECT_NE(body.find("Screen:540×960%0d%0a"), std::string::npos);
  EXPECT_NE(body.find("Level Language:English%0d%0a"), std::string::npos);
  // A value cannot add a field to the link; the last line ends the body.
  EXPECT_EQ(body.substr(body.size() - 24), "APP Version:1.2%26cc%3Dx");
  EXPECT_EQ(SupportEmail::Link("help@lorvane.test", facts).rfind("mailto:help@lorvane.test?subject=Lorvane Support&body=", 0), 0u);
  // A "?" in the address would start the link's query too early, so it becomes %3F, while the "@"
  // stays readable.
  EXPECT_EQ(SupportEmail::Link("a?b@c", facts).rfind("mailto:a%3Fb@c?subject=", 0), 0u);
}

TEST_F(DialogTest, SupportAndPrivacyOpenTheirSettingsLinksAndSkipAnInterstitial) {
  int skipped = 0;
  // The hook refers to a local counter, so it must not be called after this test; the reset in
  // TearDown removes it.
  Lorvane::Screens::DialogLinks::Current().skipNextInterstitial = [&] { ++skipped; };
  auto* settings = Show<SettingsViewController>(ViewType::Settings);
  ASSERT_NE(settings, nullptr);
  // Without the build settings nothing opens.
  settings->OnClickSupport();
  settings->OnClickPrivacy();
  EXPECT_EQ(opener.OpenCount(), 0);
  // A click that opens no link must not use up the skipped interstitial either.
  EXPECT_EQ(skipped, 0);
  EXPECT_TRUE(Logged("Support address missing."));

  // Both values are set while the dialog is already open, so the handlers must look them up at
  // each click.
  Lorvane::Platform::Settings::Set("support_email", "help@lorvane.test");
  Lorvane::Platform::Settings::Set("privacy_url", "https://lorvane.test/privacy");
  Player().GetLevelData(GameMode::Normal).currentLevel = 0;
  settings->OnClickSupport();
  EXPECT_EQ(opener.LastUrl().rfind("mailto:help@lorvane.test?subject=", 0), 0u);
  EXPECT_NE(opener.LastUrl().find("Level:1%0d%0a"), std::string::npos);
  EXPECT_TRUE(Logged("Open URL: mailto:help@lorvane.test"));
  settings->OnClickPrivacy();
  EXPECT_EQ(opener.LastUrl(), "https://lorvane.test/privacy");
  // One skip for the support link and one for the privacy link; the two clicks that opened nothing
  // added none.
  EXPECT_EQ(skipped, 2);
  EXPECT_EQ(Top(), ViewType::Settings);
}

TEST_F(DialogTest, LanguageReplacesSettingsAndLevelIsHiddenWithoutTheLevelMap) {
  auto* settings = Show<SettingsViewController>(ViewType::Settings);
  ASSERT_NE(settings, nullptr);
  std::shared_ptr<Engine::Template> level;
  // Asks whether a level view can be loaded, so the check holds in builds with the level map and
  // in builds without it.
  const bool hasLevelMap = Lorvane::Storage::StorageSystem::TryLoadView(ViewType::Level, {}, level);
  EXPECT_EQ(settings->levelButton->node().activeSelf(), hasLevelMap);
  // The handle becomes empty when the controller is destroyed, which the raw pointer cannot show.
  // After the taps and Settle, only the handle may be used.
  Engine::Handle<SettingsViewController> handle(settings);
  Tap(settings->languageButton);
  Tap(settings->languageButton);  // a second tap while it closes does nothing
  Settle();
  EXPECT_EQ(Top(), ViewType::Language);
  EXPECT_FALSE(handle);
}

// ---- quit ----

TEST_F(DialogTest, QuitYesEndsTheApplicationAndNoStays) {
  // The test needs an application of its own, because the effect of the yes button is read from
  // its quitting flag.
  Engine::ApplicationOptions options;
  options.headless = true;
  Engine::Application app(options);
  // Puts a view under the dialog, so that answering no has something to return to.
  Open<Lorvane::UI::View::ViewElementController>(ViewType::BibleList);
  Settle();
  auto* quit = Show<QuitViewController>(ViewType::Quit);
  ASSERT_NE(quit, nullptr);
  Tap(quit->noButton);
  Settle();
  EXPECT_EQ(Top(), ViewType::BibleList);
  EXPECT_FALSE(app.quitting());

  // The first dialog has closed, so the pointer is fetched again before its buttons are used.
  quit = Show<QuitViewController>(ViewType::Quit);
  ASSERT_NE(quit, nullptr);
  Tap(quit->yesButton);
  EXPECT_TRUE(app.quitting());
}

// ---- shop ----

TEST_F(DialogTest, ShopItemsShowTheirProductsAndAPurchaseCreditsOnce) {
  auto* shop = Show<ShopViewController>(ViewType::Shop);
  ASSERT_NE(shop, nullptr);
  ShopItem* gems = nullptr;
  ShopItem* bundle = nullptr;
  std::vector<ShopItem*> items;
  shop->itemContainer->GetComponentsInChildren<ShopItem>(items, true);
  EXPECT_EQ(items.size(), 10u);
  // Offers are found by product type, so their order in the container does not matter.
  for (ShopItem* item : items) {
    if (item->productType == ProductType::Gem480) gems = item;
    if (item->productType == ProductType::GemItem8) bundle = item;
  }
  ASSERT_TRUE(gems && bundle);
  EXPECT_EQ(gems->textGemCount->text(), "×480");
  EXPECT_EQ(gems->purchaseButton->textPrice->text(), "$0.99");
  EXPECT_EQ(bundle->textAddTimeCount->text(), "×8");

  // Taken once; the later sums build on it, first plus 480 and then plus 480 and 1500.
  const int balance = Player().GemBalance();
  // Cancelled: nothing is granted.
  gems->purchaseButton->Click();
  ASSERT_NE(store->Overlay(), nullptr);
  store->Overlay()->Cancel();
  Settle();
  EXPECT_EQ(Player().GemBalance(), balance);
  // The manager must be free again after a cancel, or the next click would start no purchase.
  EXPECT_FALSE(Purchase().IsPurchasing());

  // Paid: the gems fly from the offer and land once.
  gems->purchaseButton->Click();
  gems->purchaseButton->Click();  // a second tap while the store is open starts nothing
  ASSERT_NE(store->Overlay(), nullptr);
  store->Overlay()->Buy();
  Wait(store->ConfirmSeconds() + 0.1f);
  EXPECT_EQ(store->Overlay(), nullptr);
  // Gems are still in the air when the store has confirmed, so the balance is read only after
  // LandGems.
  EXPECT_GT(Lorvane::GemSpawner::Instance()->SpawnActionCount(), 0);
  LandGems();
  EXPECT_EQ(Player().GemBalance(), balance + 480);
  // Two more seconds give a second, late credit time to show up.
  Wait(2);
  EXPECT_EQ(Player().GemBalance(), balance + 480);

  // A bundle: gems, 8 of each item, no more ads.
  const int time = Player().AddTimeItemCount();
  const int hint = Player().HintItemCount();
  // The fixture leaves this grant unset. The one number goes to both counters, so a bundle of 8
  // adds 8 time items and 8 hints.
  Purchase().grants.addItems = [this](int n) {
    Player().SetAddTimeItemCount(Player().AddTimeItemCount() + n);
    Player().SetHintItemCount(Player().HintItemCount() + n);
  };
  bundle->purchaseButton->Click();
  store->Overlay()->Buy();
  Wait(store->ConfirmSeconds() + 0.1f);
  LandGems();
  EXPECT_EQ(Player().GemBalance(), balance + 480 + 1500);
  EXPECT_EQ(Player().AddTimeItemCount(), time + 8);
  EXPECT_EQ(Player().HintItemCount(), hint + 8);
  // Ads end with the bundle as well, although its product type is not RemoveAds.
  EXPECT_TRUE(Player().IsRemoveAds());
}

TEST_F(DialogTest, PurchaseEndingAfterTheShopClosedIsStillGrantedOnce) {
  auto* shop = Show<ShopViewController>(ViewType::Shop);
  ASSERT_NE(shop, nullptr);
  std::vector<ShopItem*> items;
  shop->itemContainer->GetComponentsInChildren<ShopItem>(items, true);
  ASSERT_FALSE(items.empty());
  ShopItem* item = items.front();
  const Lorvane::Purchase::PurchaseManager::ProductInfo* info = nullptr;
  ASSERT_TRUE(Purchase().TryGetProductInfo(item->productType, info));
  // The expected gems come from the manager's product data, so the test holds whichever offer is
  // first.
  const int gems = info->GemCount();
  const int balance = Player().GemBalance();
  item->purchaseButton->Click();
  Engine::Handle<ShopViewController> handle(shop);
  // The shop closes between the click and the payment. The overlay survives this because it hangs
  // under its own root, not under the shop.
  Views().TryQuitView(true);
  Settle();
  store->Overlay()->Buy();
  Wait(store->ConfirmSeconds() + 0.1f);
  // Confirms that the shop is really destroyed, so the credit checked below does not need its
  // controller to be alive.
  EXPECT_FALSE(handle);
  LandGems();
  EXPECT_EQ(Player().GemBalance(), balance + gems);
}

// ---- free gems ----

TEST_F(DialogTest, LeavingTheShopWithAVideoReadyOffersFreeGems) {
  // Ties the offer to the ad state, so turning ad fill off at the end of the test is enough to
  // stop it.
  Lorvane::UI::UILinks::Current().isRewardedVideoReady = [] { return Lorvane::Ads::RewardVideo::IsLoaded(); };
  // A screen under the shop (a stand-in dialog), so the view on top is always a real one.
  Open<Lorvane::UI::View::ViewElementController>(ViewType::BibleList);
  Show<ShopViewController>(ViewType::Shop);
  Views().TryQuitView(false);
  Settle();
  ASSERT_EQ(Top(), ViewType::FreeDiamonds);
  // The offer opens by itself when the shop closes, so its controller is taken from the view on
  // top and not from Show.
  auto* offer = dynamic_cast<FreeDiamondsViewController*>(Views().CurrentViewElementController());
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->textMessage->InsertValues(), std::vector<std::string>{"50"});
  EXPECT_NE(offer->textMessage->node().GetComponent<Engine::Text>()->text().find("50 free gems"), std::string::npos);

  const int balance = Player().GemBalance();
  Tap(offer->videoButton);
  // The buttons lock as soon as the video is requested, so a second tap cannot ask for another
  // one.
  EXPECT_FALSE(offer->ButtonsEnabled());
  WatchVideo();
  LandGems();
  EXPECT_EQ(Player().GemBalance(), balance + 50);
  EXPECT_EQ(Top(), ViewType::BibleList);

  // Closed early: no gems, and the buttons take touches again half a second later.
  Show<ShopViewController>(ViewType::Shop);
  Views().TryQuitView(false);
  Settle();
  offer = dynamic_cast<FreeDiamondsViewController*>(Views().CurrentViewElementController());
  ASSERT_NE(offer, nullptr);
  Tap(offer->videoButton);
  Wait(1);
  video.Overlay()->Close();
  // Three frames are far less than the half second the buttons stay locked; the 0.6 seconds below
  // goes just past it.
  Frames(3);
  EXPECT_FALSE(offer->ButtonsEnabled());
  Wait(0.6f);
  EXPECT_TRUE(offer->ButtonsEnabled());
  // Still only the 50 gems of the first, fully watched video.
  EXPECT_EQ(Player().GemBalance(), balance + 50);
  EXPECT_EQ(Top(), ViewType::FreeDiamonds);

  // No video ready: leaving the shop offers nothing.
  Views().TryQuitView(true);
  Settle();
  Lorvane::Platform::Settings::Set("ads_fill", "false");
  Show<ShopViewController>(ViewType::Shop);
  Views().TryQuitView(false);
  Settle();
  EXPECT_EQ(Top(), ViewType::BibleList);
}
