/*
 * Checks easing curves and tweens by their visible results: the value a setter lambda last
 * received, a node's transform, and how often callbacks ran. Time moves in two ways: Frames lets
 * it pass frame by frame, while Goto jumps to a position in seconds. Tests that use Goto run one
 * Frame first, so that playing has begun.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tweens.h"
#include "engine_fixture.h"

using Engine::Ease;

TEST(Ease, KnownPoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Some points tell similar curves apart: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, where
  // InQuad would give 0.0625.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::OutBounce, 1.0f, 1.0f},    {Ease::InBack, 0.0f, 0.0f},
      {Ease::OutElastic, 1.0f, 1.0f},     {Ease::InSine, 1.0f, 1.0f},       {Ease::OutSine, 0.5f, 0.70710678f},
  };
  for (const auto& c : cases) EXPECT_NEAR(Engine::Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
  // Back overshoots past the end before settling.
  EXPECT_GT(Engine::Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Engine::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

class TweenTest : public EngineTest {};

TEST_F(TweenTest, ValueReachesEndWithDelayAndCompletes) {
  float v = 0;
  int completed = 0;
  auto t = Engine::Tweens::Float(0, 10, 1.0f, [&](float x) { v = x; });
  t->SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completed; });
  Frames(29);  // inside the delay
  EXPECT_FLOAT_EQ(v, 0);
  // With frames of 1/60 s, 61 frames are about 1.02 s. Less the 0.5 s delay, v is at most about
  // 5.17, inside the 0.2 allowed.
  Frames(32);  // then about 0.5 s into the play
  EXPECT_NEAR(v, 5, 0.2);
  Frames(40);
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, YoyoLoopsComeBack) {
  float v = 0;
  auto t = Engine::Tweens::Float(0, 1, 0.5f, [&](float x) { v = x; });
  t->SetEase(Ease::Linear).SetLoops(2, Engine::LoopType::Yoyo);
  Frame();
  t->Goto(0.5f);
  EXPECT_FLOAT_EQ(v, 1);
  // The second 0.5 s loop runs backwards and 0.75 s is halfway through it, so v is 1 - 0.25 / 0.5
  // = 0.5.
  t->Goto(0.75f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  t->Goto(1.0f);
  EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(TweenTest, KillWithAndWithoutComplete) {
  float a = 0, b = 0;
  int doneA = 0, doneB = 0;
  auto ta = Engine::Tweens::Float(0, 1, 1, [&](float x) { a = x; });
  ta->OnComplete([&] { ++doneA; });
  auto tb = Engine::Tweens::Float(0, 1, 1, [&](float x) { b = x; });
  tb->OnComplete([&] { ++doneB; });
  Frames(10);
  // Kill(false) leaves the value where it was and skips OnComplete; Kill(true) jumps to the end
  // value and calls it.
  ta->Kill(false);
  tb->Kill(true);
  Frames(10);
  EXPECT_LT(a, 1);
  EXPECT_EQ(doneA, 0);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(doneB, 1);
}

TEST_F(TweenTest, DiesWithItsTarget) {
  auto& node = Engine::Scene::Current().CreateRoot("Target");
  int completed = 0;
  auto t = Engine::Tweens::Scale(node, 2.0f, 1.0f);
  t->OnComplete([&] { ++completed; });
  Frames(5);
  Engine::Node::Destroy(node);
  // These frames outlast the 1 s tween, so a count of zero means it was dropped, not that it is
  // still running.
  Frames(120);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndCallbacks) {
  auto& node = Engine::Scene::Current().CreateRoot("N");
  std::vector<std::string> events;
  auto seq = Engine::Sequence::Create();
  auto move = Engine::Tweens::AnchorPosX(node, 100, 1.0f);
  move->SetEase(Ease::Linear);
  auto scale = Engine::Tweens::Scale(node, 2.0f, 0.5f);
  scale->SetEase(Ease::Linear);
  // Join starts scale together with move, at 0. The interval runs from 1.0 to 1.5 s, so the
  // duration is 1.5, not the 2.0 that appending scale would give.
  seq->Append(move).Join(scale).AppendInterval(0.5f).AppendCallback([&] { events.push_back("end"); });
  seq->InsertCallback(0.25f, [&] { events.push_back("quarter"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
  Frame();  // the sequence starts playing on the next frame
  seq->Goto(0.5f);
  EXPECT_FLOAT_EQ(node.rectTransform().anchoredPosition().x, 50);
  EXPECT_FLOAT_EQ(node.rectTransform().localScale().x, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"quarter"}));
  Frames(70);
  EXPECT_FLOAT_EQ(node.rectTransform().anchoredPosition().x, 100);
  EXPECT_EQ(events, (std::vector<std::string>{"quarter", "end"}));
  EXPECT_FALSE(seq->IsActive());
}

// A badge shakes, rests and shakes again: each loop replays the children.
TEST_F(TweenTest, LoopingSequenceReplaysItsChildrenEveryLoop) {
  float v = 0;
  int childCompletions = 0, loopsEnded = 0;
  auto seq = Engine::Sequence::Create();
  auto rise = Engine::Tweens::Float(0, 10, 0.5f, [&](float x) { v = x; });
  rise->SetEase(Ease::Linear).OnComplete([&] { ++childCompletions; });
  seq->AppendInterval(0.5f).Append(rise).AppendCallback([&] { ++loopsEnded; });
  seq->SetLoops(3);
  Frame();
  // A loop is 0.5 s of rest and 0.5 s of rise, so 1.75 s is halfway up the second rise. Going from
  // row to row skips the end of a rise, which must still count as a completion.
  const float seen[][2] = {{0.75f, 5}, {1.75f, 5}, {2.75f, 5}};  // (time, value) mid-rise of each loop
  for (const auto& [time, value] : seen) {
    seq->Goto(time);
    EXPECT_NEAR(v, value, 1e-4) << time;
  }
  seq->Goto(3.0f);
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_EQ(childCompletions, 3);
  EXPECT_EQ(loopsEnded, 3);
  // The sequence replays its child, so finishing does not end it as it ends a tween played alone.
  EXPECT_TRUE(rise->IsActive());
}

TEST_F(TweenTest, UnscaledTweenMovesWhileTimeIsStopped) {
  float scaled = 0, unscaled = 0;
  auto a = Engine::Tweens::Float(0, 1, 0.5f, [&](float x) { scaled = x; });
  auto b = Engine::Tweens::Float(0, 1, 0.5f, [&](float x) { unscaled = x; });
  b->SetUpdate(true);
  Engine::Time::SetTimeScale(0);
  Frames(40);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenTest, CubicPathEndsOnLastPoint) {
  auto& node = Engine::Scene::Current().CreateRoot("Gem");
  node.rectTransform().SetAnchoredPosition({0, 0});
  // Two control points, then the end. Start and end both have y 0, so a straight line would fail
  // the check on mid.y.
  Engine::Tweens::Path(node, {{0, 100}, {100, 100}, {100, 0}}, Engine::PathType::CubicBezier, 0.5f);
  Frames(10);
  const auto mid = node.rectTransform().anchoredPosition();
  EXPECT_GT(mid.y, 0);  // bends through the control points
  Frames(30);
  EXPECT_EQ(node.rectTransform().anchoredPosition(), Engine::Vector2(100, 0));
}
