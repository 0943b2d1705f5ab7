/*
 * Checks how RichText turns tagged strings into spans of text with an optional colour, an optional
 * size and a bold flag. Parse is the core, Strip shows which characters survive as text, and
 * Escape makes foreign text harmless to Parse. Tags that can't be understood stay visible instead
 * of causing an error.
 */
#include "engine/rich_text.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::RichText;

TEST(RichTextTest, ParsesTags) {
  const auto spans = RichText::Parse("a<b>b<color=#FF0000>c</color></b><size=60>d</size>e");
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_EQ(spans[0], (RichText::Span{"a", {}, {}, false}));
  EXPECT_EQ(spans[1], (RichText::Span{"b", {}, {}, true}));
  // Nested tags add up, so this span has the colour and is still bold. An attribute that no tag
  // sets stays empty, which leaves the choice to the caller.
  EXPECT_EQ(spans[2], (RichText::Span{"c", Color(1, 0, 0, 1), {}, true}));
  EXPECT_EQ(spans[3], (RichText::Span{"d", {}, 60.0f, false}));
  EXPECT_EQ(spans[4], (RichText::Span{"e", {}, {}, false}));
}

TEST(RichTextTest, ColorForms) {
  struct Case {
    const char* text;
    Color color;
  };
  // Eight digits carry alpha last, so 80 hex gives 128 / 255. Three digits are doubled, names work
  // too, and quotes round the value are accepted.
  const Case cases[] = {
      {"<color=#00ff00>x</color>", {0, 1, 0, 1}},
      {"<color=#0000FF80>x</color>", {0, 0, 1, 128 / 255.0f}},
      {"<color=red>x</color>", {1, 0, 0, 1}},
      {"<color=\"#fff\">x</color>", {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    const auto spans = RichText::Parse(c.text);
    ASSERT_EQ(spans.size(), 1u) << c.text;
    ASSERT_TRUE(spans[0].color.has_value()) << c.text;
    EXPECT_EQ(*spans[0].color, c.color) << c.text;
  }
}

TEST(RichTextTest, WhatIsNotATagStaysText) {
  const char* literal[] = {"1 < 2 and 3 > 2", "<i>x</i>", "<color=nosuch>x", "<size=abc>x", "<size=-3>x",
                           "unclosed <b", "</b>stray close"};
  // Strip removes only what counts as a tag, so getting the input back unchanged proves that
  // nothing in it did.
  for (const char* t : literal) EXPECT_EQ(RichText::Strip(t), t) << t;
}

TEST(RichTextTest, UnclosedAndCrossedTags) {
  // An unclosed tag lasts to the end; closing an outer tag closes the inner one too.
  auto spans = RichText::Parse("<b>x<color=red>y</b>z");
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_TRUE(spans[1].bold);
  EXPECT_TRUE(spans[1].color.has_value());
  EXPECT_FALSE(spans[2].bold);
  EXPECT_FALSE(spans[2].color.has_value());
}

TEST(RichTextTest, EscapedTextShowsLiterallyWithinRichText) {
  // The name holds a colour tag, a closing noparse and an unclosed bold, none of which may act on
  // the text around it.
  const std::string name = "<color=red>Eve</color></noparse><b>";
  const std::string shown = "Winner: <b>" + RichText::Escape(name) + "</b>";
  const auto spans = RichText::Parse(shown);
  std::string all;
  for (const auto& s : spans) {
    EXPECT_FALSE(s.color.has_value());
    // Joins the pieces because escaping may split the name over several spans.
    all += s.text;
  }
  EXPECT_EQ(all, "Winner: " + name);
}

TEST(RichTextTest, PlainModeKeepsTags) {
  const auto spans = RichText::Parse("<b>x</b>", false);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].text, "<b>x</b>");
}
