/*
 * Ties the names used in templates to C++ types and their members, so that handles can be filled
 * in from layout data. The one public function runs four private groups in turn: letter board,
 * video button, widgets, views. Registering a type yields a builder, and each Field call on it
 * pairs a string with a member pointer, marked Need::Optional where a layout may leave the part
 * out. Two function templates add the members that related classes inherit, so those shared names
 * are spelled out once.
 */
#include "screens/result/result_screens.h"

#include "engine/component_registry.h"
#include "engine/controller_registry.h"
#include "ui/view/view_element_controller.h"
#include "screens/riddles/riddles_game_area.h"
#include "screens/riddles/riddles_letter_background.h"
#include "screens/riddles/riddles_letter_item.h"
#include "screens/riddles/riddles_question_area.h"
#include "screens/riddles/riddles_select_area.h"
#include "screens/riddles/riddles_word_area.h"
#include "screens/result/all_complete_view_controller.h"
#include "screens/result/daily_challenge_area.h"
#include "screens/result/failed_view_controller.h"
#include "screens/result/gift_box.h"
#include "screens/result/gift_item.h"
#include "screens/result/question_panel.h"
#include "screens/result/rank_change_panel.h"
#include "screens/result/recovery_view_controller.h"
#include "screens/result/result_rating_widget.h"
#include "screens/result/result_streak_widget.h"
#include "screens/result/win_view_controller.h"
#include "services/ads/reward_video_button.h"

namespace Lorvane::Screens {

namespace {

using Engine::Need;

// Adds the fields declared in RiddlesLetterArea to the builder of an area A. The member pointers
// name the base class, so A has to derive from it. The parameter is an rvalue reference to
// PropertyBuilder<A>, not a forwarding reference: a temporary binds as it is, while a named
// builder has to be passed with std::move.
template <class A>
void RegisterLetterArea(Engine::PropertyBuilder<A>&& builder) {
  // These three carry no Need::Optional, so they are declared as needed for the word area and the
  // select area alike.
  builder.Field("letterItemTemplate", &RiddlesLetterArea::letterItemTemplate)
      .Field("letterBackgroundTemplate", &RiddlesLetterArea::letterBackgroundTemplate)
      .Field("layout", &RiddlesLetterArea::layout);
}

// Five types go to the component registry and the board that holds the areas goes to the
// controller registry. In each entry the compiler checks the member but not the string beside it,
// so when a member is renamed its string has to stay, or the templates that use the old name no
// longer match.
void RegisterRiddles() {
  // An item may come without pictures for its normal, correct and wrong states, but its text and
  // its group are declared as needed.
  Engine::ComponentRegistry::Register<RiddlesLetterItem>("RiddlesLetterItem")
      .Field("text", &RiddlesLetterItem::text)
      .Field("group", &RiddlesLetterItem::group)
      .Field("normalBackground", &RiddlesLetterItem::normalBackground, Need::Optional)
      .Field("correctBackground", &RiddlesLetterItem::correctBackground, Need::Optional)
      .Field("wrongBackground", &RiddlesLetterItem::wrongBackground, Need::Optional)
      .Field("content", &RiddlesLetterItem::content, Need::Optional);
  Engine::ComponentRegistry::Register<RiddlesLetterBackground>("RiddlesLetterBackground")
      .Field("group", &RiddlesLetterBackground::group)
      .Field("layoutElement", &RiddlesLetterBackground::layoutElement)
      .Field("content", &RiddlesLetterBackground::content, Need::Optional)
      .Field("line", &RiddlesLetterBackground::line, Need::Optional);
  // The builder is kept in a variable because this area has two fields of its own to add besides
  // the shared ones. The select area has none and passes its temporary straight on.
  auto word = Engine::ComponentRegistry::Register<RiddlesWordArea>("RiddlesWordArea");
  word.Field("clear", &RiddlesWordArea::clear, Need::Optional)
      .Field("clearButton", &RiddlesWordArea::clearButton, Need::Optional);
  // The builder is moved away here, so a further field of RiddlesWordArea has to be added above
  // this line.
  RegisterLetterArea(std::move(word));
  RegisterLetterArea(Engine::ComponentRegistry::Register<RiddlesSelectArea>("RiddlesSelectArea"));
  // Only textContent is needed. The index, the background and its three sprites are optional, so
  // code that uses them has to allow for their absence.
  Engine::ComponentRegistry::Register<RiddlesQuestionArea>("RiddlesQuestionArea")
      .Field("textContent", &RiddlesQuestionArea::textContent)
      .Field("textIndex", &RiddlesQuestionArea::textIndex, Need::Optional)
      .Field("imageBackground", &RiddlesQuestionArea::imageBackground, Need::Optional)
      .Field("normalSprite", &RiddlesQuestionArea::normalSprite, Need::Optional)
      .Field("validSprite", &RiddlesQuestionArea::validSprite, Need::Optional)
      .Field("invalidSprite", &RiddlesQuestionArea::invalidSprite, Need::Optional);
  // The board is registered as a controller, not as a plain component, hence the other registry.
  // Its question, word and select areas are needed; only imageTitle may be left out.
  Engine::ControllerRegistry::Register<RiddlesGameArea>("RiddlesGameArea")
      .Field("questionArea", &RiddlesGameArea::questionArea)
      .Field("imageTitle", &RiddlesGameArea::imageTitle, Need::Optional)
      .Field("wordArea", &RiddlesGameArea::wordArea)
      .Field("selectArea", &RiddlesGameArea::selectArea);
}

void RegisterAds() {
  // The pairs turn the text a template gives for requestSource into the enum value, so where a
  // button is used is set by data: "SkipLevel" selects RewardRequestSource::SkipLevel. A new
  // enumerator needs its own pair here before a template can name it, and changing a string breaks
  // the templates that still use the old one.
  Engine::ComponentRegistry::Register<Ads::RewardVideoButton>("RewardVideoButton")
      .EnumField("requestSource", &Ads::RewardVideoButton::requestSource,
                 {{"ChapterComplete", Ads::RewardRequestSource::ChapterComplete},
                  {"LevelComplete", Ads::RewardRequestSource::LevelComplete},
                  {"FailedTryAgain", Ads::RewardRequestSource::FailedTryAgain},
                  {"FailedRecovery", Ads::RewardRequestSource::FailedRecovery},
                  {"GameIcon", Ads::RewardRequestSource::GameIcon},
                  {"FreeDiamonds", Ads::RewardRequestSource::FreeDiamonds},
                  {"DailyReward", Ads::RewardRequestSource::DailyReward},
                  {"SkipLevel", Ads::RewardRequestSource::SkipLevel}});
}

// Registers the parts that the result views place in their layouts. Apart from textQuestion of
// QuestionPanel and gradeOutlineColors of DailyChallengeArea, the fields are optional, so one
// class can serve layouts with more or fewer parts.
void RegisterWidgets() {
  using UI::Result::GiftBox;
  using UI::Result::GiftItem;
  // A panel without an answer text or a line can still take a question. ResultViewController fills
  // the panels through SetQuestion and deactivates those it has no question for.
  Engine::ComponentRegistry::Register<QuestionPanel>("QuestionPanel")
      .Field("textQuestion", &QuestionPanel::textQuestion)
      .Field("textAnswer", &QuestionPanel::textAnswer, Need::Optional)
      .Field("answerLine", &QuestionPanel::answerLine, Need::Optional);
  // The four sprites are separate named fields and not a list, so their order here means nothing
  // and a template may give just the ones it uses.
  Engine::ComponentRegistry::Register<GiftItem>("GiftItem")
      .Field("imageIcon", &GiftItem::imageIcon, Need::Optional)
      .Field("textCount", &GiftItem::textCount, Need::Optional)
      .Field("item1Sprite", &GiftItem::item1Sprite, Need::Optional)
      .Field("item2Sprite", &GiftItem::item2Sprite, Need::Optional)
      .Field("gemSprite", &GiftItem::gemSprite, Need::Optional)
      .Field("item3Sprite", &GiftItem::item3Sprite, Need::Optional)
      .Field("particles", &GiftItem::particles, Need::Optional);
  // Unlike GiftItem, which names each picture, the box takes its pictures through the single field
  // "sprites".
  Engine::ComponentRegistry::Register<GiftBox>("GiftBox")
      .Field("imageBody", &GiftBox::imageBody, Need::Optional)
      .Field("lid", &GiftBox::lid, Need::Optional)
      .Field("giftLayer", &GiftBox::giftLayer, Need::Optional)
      .Field("boxGroup", &GiftBox::boxGroup, Need::Optional)
      .Field("light", &GiftBox::light, Need::Optional)
      .Field("particles", &GiftBox::particles, Need::Optional)
      .Field("sprites", &GiftBox::sprites, Need::Optional);
  // gradeOutlineColors is the one entry of this area without Need::Optional; the texts, images and
  // sprites around it may be absent.
  Engine::ComponentRegistry::Register<DailyChallengeArea>("DailyChallengeArea")
      .Field("textScoreLabel", &DailyChallengeArea::textScoreLabel, Need::Optional)
      .Field("textCorrectLabel", &DailyChallengeArea::textCorrectLabel, Need::Optional)
      .Field("textWrongLabel", &DailyChallengeArea::textWrongLabel, Need::Optional)
      .Field("textScore", &DailyChallengeArea::textScore, Need::Optional)
      .Field("textCorrect", &DailyChallengeArea::textCorrect, Need::Optional)
      .Field("textWrong", &DailyChallengeArea::textWrong, Need::Optional)
      .Field("textGrade", &DailyChallengeArea::textGrade, Need::Optional)
      .Field("imageGrade", &DailyChallengeArea::imageGrade, Need::Optional)
      .Field("gradeOutline", &DailyChallengeArea::gradeOutline, Need::Optional)
      .Field("gradeSprites", &DailyChallengeArea::gradeSprites, Need::Optional)
      .Field("gradeOutlineColors", &DailyChallengeArea::gradeOutlineColors)
      .Field("textRewardCount", &DailyChallengeArea::textRewardCount, Need::Optional)
      .Field("imageReward", &DailyChallengeArea::imageReward, Need::Optional)
      .Field("rewardSprites", &DailyChallengeArea::rewardSprites, Need::Optional);
  // The child widgets for the sentence and the milestone bar are not fields: OnInitialize finds
  // them by type. A template that holds them can therefore leave all three of these out.
  Engine::ComponentRegistry::Register<ResultStreakWidget>("ResultStreakWidget")
      .Field("text", &ResultStreakWidget::text, Need::Optional)
      .Field("progress", &ResultStreakWidget::progress, Need::Optional)
      .Field("textNumber", &ResultStreakWidget::textNumber, Need::Optional);
  // These can be absent because SetScore looks for a RatingWidget by type first and turns to the
  // grade and total texts only when it finds none.
  Engine::ComponentRegistry::Register<ResultRatingWidget>("ResultRatingWidget")
      .Field("textGrade", &ResultRatingWidget::textGrade, Need::Optional)
      .Field("textTotal", &ResultRatingWidget::textTotal, Need::Optional)
      .Field("imageRating", &ResultRatingWidget::imageRating, Need::Optional);
  Engine::ComponentRegistry::Register<RankChangePanel>("RankChangePanel")
      .Field("textRank", &RankChangePanel::textRank, Need::Optional)
      .Field("textChange", &RankChangePanel::textChange, Need::Optional)
      .Field("textScore", &RankChangePanel::textScore, Need::Optional);
}

// Registers T as a view under the given name and adds the fields that ResultViewController
// declares, so T has to derive from that class. The builder is returned typed for T, which lets
// the caller chain T's own members onto it; a builder for the base could not take them.
template <class T>
Engine::PropertyBuilder<T> RegisterResultView(const char* name) {
  auto b = UI::View::ViewElementController::Register<T>(name);
  // The base copes with each of these being absent: without questionPanels PageCount gives 0,
  // without interactableArea BlockClicks has nothing to switch, and Bind skips a button that is
  // not bound.
  b.Field("interactableArea", &ResultViewController::interactableArea, Need::Optional)
      .Field("questionPanels", &ResultViewController::questionPanels, Need::Optional)
      .Field("previousButton", &ResultViewController::previousButton, Need::Optional)
      .Field("nextButton", &ResultViewController::nextButton, Need::Optional)
      .Field("textPage", &ResultViewController::textPage, Need::Optional);
  // The builder itself goes back and the value of the chain above is dropped, so the shared fields
  // count only through what Field does to b.
  return b;
}

// Registers the four full views. Win, failed and recovery go through RegisterResultView and so
// share the question review and the click area; the all-complete view does not.
void RegisterViews() {
  using W = WinViewController;
  // Every field of the win view is optional, so a layout may carry just part of this list, for
  // example one reward button instead of two. The controller has to test each handle before use,
  // as Show, Hide and Bind of the base class do.
  RegisterResultView<W>("WinViewController")
      .Field("leaderboardPanel", &W::leaderboardPanel, Need::Optional)
      .Field("bannerAreaUIController", &W::bannerAreaUIController, Need::Optional)
      .Field("areaUIController", &W::areaUIController, Need::Optional)
      .Field("rewardUIController", &W::rewardUIController, Need::Optional)
      .Field("videoButton1", &W::videoButton1, Need::Optional)
      .Field("textReward", &W::textReward, Need::Optional)
      .Field("rewardUIController2", &W::rewardUIController2, Need::Optional)
      .Field("videoButton2", &W::videoButton2, Need::Optional)
      .Field("textReward2", &W::textReward2, Need::Optional)
      .Field("textReward3", &W::textReward3, Need::Optional)
      .Field("noUIController", &W::noUIController, Need::Optional)
      .Field("noButton", &W::noButton, Need::Optional)
      .Field("levelUIController", &W::levelUIController, Need::Optional)
      .Field("levelButton", &W::levelButton, Need::Optional)
      .Field("levelElements", &W::levelElements, Need::Optional)
      .Field("textLevel", &W::textLevel, Need::Optional)
      .Field("progressBar", &W::progressBar, Need::Optional)
      .Field("winningStreakChapterProgress", &W::winningStreakChapterProgress, Need::Optional)
      .Field("textProgress", &W::textProgress, Need::Optional)
      .Field("progressObject", &W::progressObject, Need::Optional)
      .Field("winningStreak", &W::winningStreak, Need::Optional)
      .Field("imageWinningStreak", &W::imageWinningStreak, Need::Optional)
      .Field("ratingWidget", &W::ratingWidget, Need::Optional)
      .Field("imageRating", &W::imageRating, Need::Optional)
      .Field("words", &W::words, Need::Optional)
      .Field("dailyChallengeArea", &W::dailyChallengeArea, Need::Optional)
      .Field("dailyChallengeRewardUIController", &W::dailyChallengeRewardUIController, Need::Optional)
      .Field("dailyChallengeReturnUIController", &W::dailyChallengeReturnUIController, Need::Optional)
      .Field("dailyChallengeNoUIController", &W::dailyChallengeNoUIController, Need::Optional)
      .Field("dailyChallengeRewardButton", &W::dailyChallengeRewardButton, Need::Optional)
      .Field("dailyChallengeReturnButton", &W::dailyChallengeReturnButton, Need::Optional)
      .Field("dailyChallengeNoButton", &W::dailyChallengeNoButton, Need::Optional)
      .Field("textDailyChallengeRewardCount", &W::textDailyChallengeRewardCount, Need::Optional)
      .Field("textDailyChallengeRewardMultiple", &W::textDailyChallengeRewardMultiple, Need::Optional)
      .Field("imageDailyChallengeReward", &W::imageDailyChallengeReward, Need::Optional)
      .Field("dailyChallengeRewardSprites", &W::dailyChallengeRewardSprites, Need::Optional)
      .Field("animationAreaBackground", &W::animationAreaBackground, Need::Optional)
      .Field("giftBox", &W::giftBox, Need::Optional)
      .Field("giftGem", &W::giftGem, Need::Optional)
      .Field("crownParticles", &W::crownParticles, Need::Optional)
      .Field("winParticle", &W::winParticle, Need::Optional);
  using F = FailedViewController;
  // Nothing is declared as needed here either. Names such as leaderboardPanel, noButton and
  // ratingWidget also appear in the win view's list, but each view registers them for itself, so a
  // change to one list does not carry over to the other.
  RegisterResultView<F>("FailedViewController")
      .Field("textLevel", &F::textLevel, Need::Optional)
      .Field("leaderboardPanel", &F::leaderboardPanel, Need::Optional)
      .Field("bannerAreaUIController", &F::bannerAreaUIController, Need::Optional)
      .Field("tryAgainRewardUIController", &F::tryAgainRewardUIController, Need::Optional)
      .Field("tryAgainVideoButton", &F::tryAgainVideoButton, Need::Optional)
      .Field("textTryAgainReward", &F::textTryAgainReward, Need::Optional)
      .Field("skipRewardUIController", &F::skipRewardUIController, Need::Optional)
      .Field("skipVideoButton", &F::skipVideoButton, Need::Optional)
      .Field("tryAgainUIController", &F::tryAgainUIController, Need::Optional)
      .Field("tryAgainButton", &F::tryAgainButton, Need::Optional)
      .Field("noUIController", &F::noUIController, Need::Optional)
      .Field("noButton", &F::noButton, Need::Optional)
      .Field("dailyChallengeTryAgainUIController", &F::dailyChallengeTryAgainUIController, Need::Optional)
      .Field("dailyChallengeTryAgainButton", &F::dailyChallengeTryAgainButton, Need::Optional)
      .Field("dailyChallengeNoUIController", &F::dailyChallengeNoUIController, Need::Optional)
      .Field("dailyChallengeNoButton", &F::dailyChallengeNoButton, Need::Optional)
      .Field("winningStreak", &F::winningStreak, Need::Optional)
      .Field("imageWinningStreak", &F::imageWinningStreak, Need::Optional)
      .Field("winningStreakArea", &F::winningStreakArea, Need::Optional)
      .Field("buttonsLayout", &F::buttonsLayout, Need::Optional)
      .Field("tryAgainElements", &F::tryAgainElements, Need::Optional)
      .Field("ratingWidget", &F::ratingWidget, Need::Optional)
      .Field("imageRating", &F::imageRating, Need::Optional)
      .Field("questionArea", &F::questionArea, Need::Optional);
  using R = RecoveryViewController;
  // Among the views registered here, timer is the only field without Need::Optional, so a recovery
  // layout is expected to supply it. The buttons for recovering, paying with gems or declining may
  // each be missing.
  RegisterResultView<R>("RecoveryViewController")
      .Field("timer", &R::timer)
      .Field("timeUIController", &R::timeUIController, Need::Optional)
      .Field("recoveryUIController", &R::recoveryUIController, Need::Optional)
      .Field("recoveryButton", &R::recoveryButton, Need::Optional)
      .Field("gemRecoveryButton", &R::gemRecoveryButton, Need::Optional)
      .Field("gemRecoveryText", &R::gemRecoveryText, Need::Optional)
      .Field("noUIController", &R::noUIController, Need::Optional)
      .Field("noButton", &R::noButton, Need::Optional)
      .Field("textWinningStreakMessage", &R::textWinningStreakMessage, Need::Optional);
  // This view is registered straight with ViewElementController, so it gets none of the shared
  // paging and click-area fields; homeButton is the only one added here.
  UI::View::ViewElementController::Register<AllCompleteViewController>("AllCompleteViewController")
      .Field("homeButton", &AllCompleteViewController::homeButton, Need::Optional);
}

}  // namespace

// The four groups pass nothing to one another: what they add lives in the registries. A new widget
// or view belongs in the matching group, with its header included above, or this call does not
// register it.
void RegisterResultScreens() {
  RegisterRiddles();
  RegisterAds();
  RegisterWidgets();
  RegisterViews();
}

}  // namespace Lorvane::Screens
