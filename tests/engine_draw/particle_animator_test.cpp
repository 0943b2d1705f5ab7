/*
 * Runs particles, animation clips and a fill tween on a clock that the tests move by hand, so
 * results depend on the chosen steps and not on real time. SimTest gives each test an empty scene,
 * a reset clock and a fixed random seed, because all three are global and would otherwise leak
 * between tests. Most tests step through Frame, while the particle tests that need no scene update
 * call Simulate directly. Clip parsing and curve evaluation are checked on their own, without any
 * clock.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween.h"

using namespace Engine;

namespace {
class SimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Current().Clear();
    Time::Reset();
    Random::Seed(42);
  }
  void TearDown() override { Scene::Current().Clear(); }
  // Time has to advance before the scene updates, so that components see this frame's step and not
  // the previous one.
  static void Frame(float dt = 1.0f / 60) {
    Time::Advance(dt);
    Scene::Current().Update();
  }
};
}  // namespace

TEST_F(SimTest, ParticlesEmitAtTheirRateAndDieOfAge) {
  Node& n = Scene::Current().CreateRoot("Fx");
  auto& ps = n.AddComponent<ParticleSystem>();
  ps.SetEmissionRate(60);
  ps.SetStartLifetime({0.5f, 0.5f});
  ps.SetBurstCount(5);
  Frame();  // Start plays, burst of 5, plus the first frame's one
  EXPECT_EQ(ps.particleCount(), 6u);
  // These 29 frames and the one above make 0.5 s, by which time the burst has reached the end of
  // its life. The tolerance of 2 absorbs particles that sit right on the age limit.
  for (int i = 0; i < 29; ++i) Frame();
  // Half a second at 60/s with a life of half a second: about 30 alive.
  EXPECT_NEAR(static_cast<double>(ps.particleCount()), 30.0, 2.0);
  ps.Stop();
  // Stop ends emission but lets living particles age out. 31 frames are about 0.517 s, just longer
  // than the 0.5 s life of the youngest.
  for (int i = 0; i < 31; ++i) Frame();
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.isAlive());
}

TEST_F(SimTest, ParticlesRespectTheCapAndOneShotCycles) {
  Node& n = Scene::Current().CreateRoot("Fx");
  auto& ps = n.AddComponent<ParticleSystem>();
  ps.SetPlayOnAwake(false);
  ps.SetMaxParticles(10);
  ps.SetLooping(false);
  ps.SetDuration(0.5f);
  ps.SetEmissionRate(1000);
  ps.SetStartLifetime({5, 5});
  ps.Play();
  // 1000 per second for 0.25 s would give 250 particles, so the cap of 10 is what decides the
  // count.
  ps.Simulate(0.25f);
  EXPECT_EQ(ps.particleCount(), 10u);
  ps.Simulate(0.5f);
  // 0.75 s have now passed against a duration of 0.5 s. Playing has ended, yet the system is still
  // alive because its particles last 5 s.
  EXPECT_FALSE(ps.isPlaying());  // one cycle only
  EXPECT_TRUE(ps.isAlive());
}

TEST_F(SimTest, SeededParticlesRepeatExactlyAndFollowTheirCone) {
  // Reseeding inside the lambda gives both runs the same random sequence. The particle list is
  // returned as a copy, since the node that owns the system is destroyed when the lambda ends.
  auto run = [] {
    Random::Seed(9);
    auto n = Node::Create("Fx");
    auto& ps = n->AddComponent<ParticleSystem>();
    ps.SetDirection(90);
    ps.SetSpread(60);
    ps.SetGravity({0, -100});
    ps.Emit(20);
    ps.Simulate(0.1f);
    return ps.particles();
  };
  const auto a = run(), b = run();
  ASSERT_EQ(a.size(), 20u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    // Within 30 degrees of straight up.
    EXPECT_GT(a[i].velocity.y, 0);
    // The tangent of 30 degrees is about 0.577, so the sideways speed is bounded by 0.58 times the
    // upward speed.
    EXPECT_LE(std::abs(a[i].velocity.x), a[i].velocity.y * 0.58f + 1e-3f);
  }
}

namespace {
// Each key is a time and a value. An empty path means the node that holds the Animator, and "Icon"
// its child of that name. Pulse states no length and runs to its last key at 1 s.
const char* kClips = R"({"clips": [
  {"name": "Pulse", "loop": true, "curves": [
     {"path": "", "property": "scale", "keys": [[0, 1], [0.5, 2], [1, 1]]}]},
  {"name": "FadeOut", "length": 0.5, "curves": [
     {"path": "Icon", "property": "alpha", "keys": [[0, 1], [0.5, 0]]},
     {"path": "Icon", "property": "active", "interpolation": "step", "keys": [[0, 1], [0.5, 0]]}]}
]})";
}

TEST_F(SimTest, AnimatorPlaysLoopsAndFinishes) {
  Node& n = Scene::Current().CreateRoot("Panel");
  Node& icon = n.AddChild("Icon");
  icon.AddComponent<Image>();
  auto& anim = n.AddComponent<Animator>();
  ASSERT_TRUE(anim.LoadClipsFromJson(kClips));
  EXPECT_EQ(anim.clipNames(), (std::vector<std::string>{"Pulse", "FadeOut"}));
  anim.SetDefaultClip("Pulse");
  Frame(0.25f);  // Start plays it at 0; the frame's update moves a quarter second
  Frame(0.5f);
  EXPECT_NEAR(n.rectTransform().localScale().x, 1.5f, 1e-4);  // 0.75 s: coming back down
  Frame(0.5f);                                               // 1.25 s loops to 0.25
  EXPECT_NEAR(n.rectTransform().localScale().x, 1.5f, 1e-4);
  EXPECT_TRUE(anim.isPlaying());

  std::vector<std::string> finished;
  anim.OnClipFinished += [&](const std::string& name) { finished.push_back(name); };
  ASSERT_TRUE(anim.Play("FadeOut"));
  Frame(0.25f);
  EXPECT_NEAR(icon.GetComponent<Image>()->color().a, 0.5f, 1e-4);
  // This passes the clip's end at 0.5 s, so the last keys are applied, the icon goes inactive and
  // the handler is called. The extra frame further down shows that it is called only once.
  Frame(0.5f);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(finished, (std::vector<std::string>{"FadeOut"}));
  EXPECT_FALSE(icon.activeSelf());
  Frame(0.5f);
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_FALSE(anim.Play("NoSuchClip"));
}

// Each entry breaks one rule, such as a missing name, an empty key list or a negative length. A
// failed parse must explain itself and leave the output list empty.
TEST_F(SimTest, AnimationClipRejectsBadJson) {
  const char* bad[] = {
      "not json",
      R"({"clip": []})",
      R"({"clips": [{"curves": []}]})",
      R"({"clips": [{"name": "A", "curves": [{"property": "wobble", "keys": [[0, 1]]}]}]})",
      R"({"clips": [{"name": "A", "curves": [{"property": "scale", "keys": []}]}]})",
      R"({"clips": [{"name": "A", "curves": [{"property": "scale", "keys": [[0]]}]}]})",
      R"({"clips": [{"name": "A", "curves": [{"property": "scale", "interpolation": "cubic", "keys": [[0, 1]]}]}]})",
      R"({"clips": [{"name": "A", "length": -1}]})",
      R"({"clips": [{"name": "A", "loop": "yes"}]})",
  };
  for (const char* j : bad) {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::string error;
    EXPECT_FALSE(AnimationClip::ParseClips(j, clips, error)) << j;
    EXPECT_FALSE(error.empty()) << j;
    EXPECT_TRUE(clips.empty()) << j;
  }
}

TEST_F(SimTest, CurveInterpolationModes) {
  AnimationClip::Curve c;
  c.keys = {{0, 0}, {1, 10}};
  // Times outside the keys take the nearest end value instead of extrapolating.
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 2.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(2), 10);
  c.interpolation = AnimationClip::Interpolation::Step;
  EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 0);
  c.interpolation = AnimationClip::Interpolation::Smooth;
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 5);
  // Smooth starts slower than the straight line, which gives 2.5 here, and meets it at the
  // midpoint.
  EXPECT_LT(c.Evaluate(0.25f), 2.5f);
}

TEST_F(SimTest, FillTweenMovesTheFillAndDiesWithTheImage) {
  Node& n = Scene::Current().CreateRoot("Timer");
  auto& img = n.AddComponent<Image>();
  img.SetType(Image::Type::Filled);
  auto tween = Tweens::Fill(img, 0, 1);
  tween->SetEase(Ease::Linear);
  Frame(0);  // tweens start on the next frame
  Frame(0.5f);
  EXPECT_NEAR(img.fillAmount(), 0.5f, 0.02f);
  // The tween outlives its target, and the following frames must retire it without touching the
  // image. The reference img is not used after this point.
  Node::Destroy(n);
  Frame(0.1f);
  Frame(0.1f);
  EXPECT_FALSE(tween->IsActive());
}
