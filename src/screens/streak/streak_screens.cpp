/*
 * Makes the streak and rating components known to the component registry by name, and ties each
 * template field name to the member it fills. Nearly all fields are optional, which is why the
 * components test their handles before use. The rating rules dialog is registered through
 * PopupViewController instead of the registry directly, because it is a view.
 */
#include "engine/component_registry.h"
#include "localization/framework/localization_text.h"
#include "screens/feature_screens.h"
#include "ui/button_controller.h"
#include "screens/streak/rating_tip_view_controller.h"
#include "screens/streak/rating_widget.h"
#include "screens/streak/score_widget.h"
#include "screens/streak/winning_streak_chapter_progress.h"
#include "screens/streak/winning_streak_gift_box.h"
#include "screens/streak/winning_streak_progress.h"
#include "screens/streak/winning_streak_text.h"

namespace Lorvane::Screens {

// Has to run before a template that names these components is instantiated, since the registry
// finds them by the names given here.
void RegisterStreakScreens() {
  using Engine::Need;
  using namespace Strategy::WinningStreak;
  using namespace Strategy::Rating;
  // The quoted names are the template's side of each binding. A member can be renamed freely in
  // the code, but changing a string also means changing the templates that use it.
  Engine::ComponentRegistry::Register<WinningStreakText>("WinningStreakText")
      .Field("text", &WinningStreakText::text, Need::Optional)
      .Field("localizationText", &WinningStreakText::localizationText, Need::Optional)
      .Field("particleTemplate", &WinningStreakText::particleTemplate, Need::Optional)
      .Field("key", &WinningStreakText::key, Need::Optional)
      .Field("numberColor", &WinningStreakText::numberColor, Need::Optional)
      .Field("numberFontSize", &WinningStreakText::numberFontSize, Need::Optional);
  // Both sprite lists are read by box index, and an index past the end takes the last picture, so
  // the lists may differ in length.
  Engine::ComponentRegistry::Register<WinningStreakGiftBox>("WinningStreakGiftBox")
      .Field("imageBox", &WinningStreakGiftBox::imageBox, Need::Optional)
      .Field("textNumber", &WinningStreakGiftBox::textNumber, Need::Optional)
      .Field("imageMark", &WinningStreakGiftBox::imageMark, Need::Optional)
      .Field("normalSprites", &WinningStreakGiftBox::normalSprites, Need::Optional)
      .Field("litSprites", &WinningStreakGiftBox::litSprites, Need::Optional);
  // The two templates are resource paths, not nodes: boxes are made from the first when the bar
  // initializes, and the gift from the second when it is shown. An empty path makes nothing.
  Engine::ComponentRegistry::Register<WinningStreakProgress>("WinningStreakProgress")
      .Field("fill", &WinningStreakProgress::fill, Need::Optional)
      .Field("boxArea", &WinningStreakProgress::boxArea, Need::Optional)
      .Field("boxTemplate", &WinningStreakProgress::boxTemplate, Need::Optional)
      .Field("giftTemplate", &WinningStreakProgress::giftTemplate, Need::Optional);
  // The number of steps bound here is also what the fill is divided by; with none bound, four is
  // used.
  Engine::ComponentRegistry::Register<WinningStreakChapterProgress>("WinningStreakChapterProgress")
      .Field("steps", &WinningStreakChapterProgress::steps, Need::Optional)
      .Field("mask", &WinningStreakChapterProgress::mask, Need::Optional)
      .Field("content", &WinningStreakChapterProgress::content, Need::Optional)
      .Field("background", &WinningStreakChapterProgress::background, Need::Optional)
      .Field("giftTemplate", &WinningStreakChapterProgress::giftTemplate, Need::Optional);
  Engine::ComponentRegistry::Register<ScoreWidget>("ScoreWidget")
      .Field("textLabel", &ScoreWidget::textLabel, Need::Optional)
      .Field("textValue", &ScoreWidget::textValue, Need::Optional);
  // Order matters in gradeSprites and scoreWidgets, as both are read by position: the sprites by
  // grade value, the widgets by score line.
  Engine::ComponentRegistry::Register<RatingWidget>("RatingWidget")
      .Field("textTotal", &RatingWidget::textTotal, Need::Optional)
      .Field("imageGrade", &RatingWidget::imageGrade, Need::Optional)
      .Field("textGrade", &RatingWidget::textGrade, Need::Optional)
      .Field("gradeSprites", &RatingWidget::gradeSprites, Need::Optional)
      .Field("scoreWidgets", &RatingWidget::scoreWidgets, Need::Optional)
      .Field("popup", &RatingWidget::popup, Need::Optional)
      .Field("scoreButton", &RatingWidget::scoreButton, Need::Optional)
      .Field("tipButton", &RatingWidget::tipButton, Need::Optional);
  // This field is given no Need, so the registration's default applies to it.
  UI::View::PopupViewController::Register<RatingTipViewController>("RatingTipViewController")
      .Field("textContent", &RatingTipViewController::textContent);
}

}  // namespace Lorvane::Screens
