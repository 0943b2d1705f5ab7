/*
 * Checks the one-time initialization hook, the singleton base and the application's event lists.
 * Tests add components to a fresh scene, call them directly or send scene signals and run frames,
 * then count what ran.
 */
#include <gtest/gtest.h>

#include "frame/application_controller.h"
#include "frame/game_framework_behaviour.h"
#include "frame/singleton_behaviour.h"
#include "frame_fixture.h"

namespace {
class Counting : public GameFramework::GameFrameworkBehaviour {
 public:
  int calls = 0;
  // Starts true, so false afterwards proves that the hook ran and saw the flag still unset.
  bool flagInsideHook = true;

 protected:
  void OnInitialize() override {
    ++calls;
    flagInsideHook = IsInitialize();
  }
};
class Single : public GameFramework::SingletonBehaviour<Single> {};
}  // namespace

class BehaviourTest : public FrameTest {};

TEST_F(BehaviourTest, InitializeRunsHookOnceAndSetsFlagAfter) {
  auto& c = Engine::Scene::Current().CreateRoot("C").AddComponent<Counting>();
  c.Initialize();
  c.Initialize();
  EXPECT_EQ(c.calls, 1);
  EXPECT_FALSE(c.flagInsideHook);
  EXPECT_TRUE(c.IsInitialize());
  // A null object is handed back as null.
  EXPECT_EQ(GameFramework::GameFrameworkBehaviour::InitializeObject<Counting>(nullptr), nullptr);
}

TEST_F(BehaviourTest, LaterSingletonOverwritesEarlier) {
  auto& a = Engine::Scene::Current().CreateRoot("A").AddComponent<Single>();
  // Adding the component is enough to register it; Initialize() is not called.
  EXPECT_EQ(Single::Instance(), &a);
  auto& b = Engine::Scene::Current().CreateRoot("B").AddComponent<Single>();
  EXPECT_EQ(Single::Instance(), &b);
  // The instance pointer is static and would otherwise outlast this scene's components.
  Single::ResetInstance();
}

TEST_F(BehaviourTest, UnusedEventListReadsAsEmptyAndUsable) {
  auto& app = Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
  EXPECT_TRUE(app.OnQuit().Empty());
  int n = 0;
  app.OnQuit().Add([&] { ++n; });
  app.OnApplicationQuit();
  // A second quit must not run the handler again.
  app.OnApplicationQuit();
  EXPECT_EQ(n, 1);
}

TEST_F(BehaviourTest, PauseOnlyOnBackgroundFocusOnlyOnGain) {
  auto& app = Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
  int pauses = 0, focuses = 0, updates = 0;
  app.OnPause().Add([&] { ++pauses; });
  app.OnFocus().Add([&] { ++focuses; });
  app.OnUpdate().Add([&] { ++updates; });
  // Of these four signals only two may count: pause turned on and focus gained.
  Engine::Scene::Current().SendApplicationPause(true);
  Engine::Scene::Current().SendApplicationPause(false);
  Engine::Scene::Current().SendApplicationFocus(false);
  Engine::Scene::Current().SendApplicationFocus(true);
  Frames(3);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(focuses, 1);
  EXPECT_EQ(updates, 3);
}
