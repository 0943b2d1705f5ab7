// Golden screenshots of localized panels drawn by the real renderer: Arabic
// with a colour tag, a shadowed title, digits and a Latin word inside a
// wrapped paragraph; Thai with stacked marks (one typed in the wrong order).
// Run with LORVANE_UPDATE_GOLDEN=1 to write new goldens after a change that
// is meant to change the pictures, then look at them.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/font_library.h"
#include "engine/image.h"
#include "engine/shadow.h"
#include "engine/text.h"
#include "engine_draw/draw_fixture.h"
#include "support/image_compare.h"
#include "localization/framework/localization_text.h"
#include "localization/localization_system.h"
#include "localization/localization_text_alignment.h"
#include "localization_fixture.h"

using namespace Engine;
using LocalizationTest::Language;

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(LORVANE_SOURCE_DIR) / "tests/localization/golden";

using TestSupport::DifferentShare;

class GoldenTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    system = std::make_unique<Lorvane::Localization::LocalizationSystem>(Language::English,
                                                                          LocalizationTest::KnownInfos());
  }
  void TearDown() override {
    DrawTest::TearDown();
    system.reset();
    Engine::FontLibrary::CloseAll();  // fonts are cached for the process otherwise
  }

  // A white card with a title and a paragraph, both localized texts.
  void Panel(const std::string& titleKey, const std::string& bodyKey) {
    Node& canvas = Canvas();
    canvas.AddComponent<Image>().SetColor(Color::FromHex(0x2B2D6E));
    Node& card = Box(canvas, "Card", {984, 1100});
    card.AddComponent<Image>().SetColor(Color::White());
    Node& title = Box(card, "Title", {888, 140}, {0, 420});
    title.SetActive(false);
    auto& t = title.AddComponent<Text>();
    t.SetFontSize(72);
    t.SetBold(true);
    t.SetColor(Color::FromHex(0x1F2340));
    t.SetAlignment(TextAnchor::MiddleLeft);
    auto& shadow = title.AddComponent<Shadow>();
    shadow.SetEffectColor({0.36f, 0.29f, 0.86f, 0.6f});
    shadow.SetEffectDistance({4, -4});
    title.AddComponent<GameFramework::Localization::LocalizationText>().key = titleKey;
    title.AddComponent<Lorvane::Localization::LocalizationTextAlignment>();
    title.SetActive(true);

    Node& body = Box(card, "Body", {888, 800}, {0, -90});
    body.SetActive(false);
    auto& b = body.AddComponent<Text>();
    b.SetFontSize(52);
    b.SetLineSpacing(1.15f);
    b.SetColor(Color::FromHex(0x1F2340));
    b.SetAlignment(TextAnchor::UpperLeft);
    body.AddComponent<GameFramework::Localization::LocalizationText>().key = bodyKey;
    body.AddComponent<Lorvane::Localization::LocalizationTextAlignment>();
    body.SetActive(true);
  }

  void Compare(const std::string& name) {
    Draw();
    const std::string shot = OutPath(name);
    ASSERT_TRUE(renderer_->SaveScreenshot(shot));
    const auto golden = kGoldenDir / name;
    if (std::getenv("LORVANE_UPDATE_GOLDEN")) {
      std::filesystem::create_directories(kGoldenDir);
      std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    }
    SDL_Surface* got = IMG_Load(shot.c_str());
    SDL_Surface* want = IMG_Load(golden.string().c_str());
    ASSERT_NE(got, nullptr) << IMG_GetError();
    ASSERT_NE(want, nullptr) << "no golden image at " << golden << " (run with LORVANE_UPDATE_GOLDEN=1)";
    // The slack is for glyph rasterising that moves by a pixel between
    // library builds; text drawn reversed or unjoined is far more than this.
    EXPECT_LT(DifferentShare(got, want, 24), 0.002) << "compare " << shot << " with " << golden;
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
  }

  std::unique_ptr<Lorvane::Localization::LocalizationSystem> system;
};

}  // namespace

TEST_F(GoldenTest, ArabicPanel) {
  system->UpdateLocalizationData(
      Language::Arabic,
      LocalizationTest::Table({{"Title", "<color=#E5484D>المستوى 12</color> مكتمل!"},
                               {"Body",
                                "أجب عن الأسئلة الثلاثة قبل انتهاء 25 ثانية لكل سؤال. كل إجابة صحيحة في "
                                "<color=#2BB673>Lorvane</color> تمنحك جواهر، ويمكنك استخدامها لشراء المساعدات "
                                "عندما يصعب السؤال."}}));
  Panel("Title", "Body");
  system->SetCurrentLanguage(Language::Arabic);
  auto* title = Scene::Current().roots().front()->Find("Card/Title")->GetComponent<Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->alignment(), TextAnchor::MiddleRight);
  EXPECT_EQ(title->direction(), TextDirection::RightToLeft);
  Compare("arabic_panel.png");
}

TEST_F(GoldenTest, ThaiPanel) {
  system->UpdateLocalizationData(
      Language::Thai,
      LocalizationTest::Table({// "นำ้" is typed with the tone mark after SARA AM.
                               {"Title", "ผู้ใหญ่ดื่มนำ้ที่ญี่ปุ่น"},
                               {"Body",
                                "ตอบคำถามให้ถูกต้องก่อนหมดเวลา ทุกคำตอบที่ถูกจะได้รับอัญมณี "
                                "ใช้อัญมณีซื้อตัวช่วยเมื่อคำถามยากเกินไป กี่ครั้งก็ได้ที่ปั้นคะแนนสูงสุด"}}));
  Panel("Title", "Body");
  system->SetCurrentLanguage(Language::Thai);
  auto* title = Scene::Current().roots().front()->Find("Card/Title")->GetComponent<Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "ผู้ใหญ่ดื่มน้ำที่ญี่ปุ่น");
  Compare("thai_panel.png");
}
