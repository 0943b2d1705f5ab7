// The rank climb "▲ 18" on the win screen: the arrow comes from the symbols
// font, but the number after it must stay in the text's own font, whose
// digits sit close together (the symbols font's digits are keycap bases on
// wide cells, which spread the number out as "1 8").
#include <gtest/gtest.h>

#include "engine/text.h"
#include "screens/result/rank_change_panel.h"
#include "streak_fixture.h"

class RankChangeTextTest : public StreakScreenTest {};

TEST_F(RankChangeTextTest, TheNumberAfterTheArrowKeepsTheTextFont) {
  struct Case {
    const char* text;
    const char* symbol;
    const char* rest;
  };
  const Case cases[] = {{"\xE2\x96\xB2 18", "\xE2\x96\xB2", " 18"},
                        {"\xE2\x96\xB2" "18", "\xE2\x96\xB2", "18"},
                        {"+3 \xE2\x9C\x93 12", "\xE2\x9C\x93", " 12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Engine::Node& n = Root("Text").AddChild("Change");
    n.rectTransform().SetSize({400, 80});
    auto& text = n.AddComponent<Engine::Text>();
    text.SetFontSize(40);
    text.SetBold(true);
    text.SetText(c.text);
    const Engine::TextLayout& layout = text.GetLayout();
    bool symbol = false;
    const Engine::TextRun* number = nullptr;
    for (const auto& run : layout.runs) {
      if (run.text == c.symbol) symbol = run.script == Engine::FontScript::Symbols;
      if (run.text == c.rest) number = &run;
      EXPECT_FALSE(run.script == Engine::FontScript::Symbols && run.text.find_first_of("0123456789") != std::string::npos)
          << "digits drawn by the symbols font: \"" << run.text << "\"";
    }
    EXPECT_TRUE(symbol);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->script, Engine::FontScript::Latin);
    // The number is as wide as in plain text, not spread out.
    Engine::Node& m = Root("Text").AddChild("Plain");
    m.rectTransform().SetSize({400, 80});
    auto& plain = m.AddComponent<Engine::Text>();
    plain.SetFontSize(40);
    plain.SetBold(true);
    plain.SetText(std::string("x") + c.rest);
    float plainWidth = 0;
    for (const auto& run : plain.GetLayout().runs) plainWidth += run.width;
    Engine::Node& x = Root("Text").AddChild("X");
    x.rectTransform().SetSize({400, 80});
    auto& alone = x.AddComponent<Engine::Text>();
    alone.SetFontSize(40);
    alone.SetBold(true);
    alone.SetText("x");
    EXPECT_NEAR(number->width, plainWidth - alone.GetLayout().runs[0].width, 2.0f);
  }
}
