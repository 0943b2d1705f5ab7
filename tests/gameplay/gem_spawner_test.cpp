/*
 * Follows gems from the spawner to the player's balance. A spawn books the whole amount in the gem
 * cache at once, and each landing moves its share from the cache to the balance, so the sum of the
 * two stays right at any moment. Tests drive the flights by hand with Frames and count the sounds
 * and shop button calls through the links.
 */
#include "gameplay/gameplay_fixture.h"
#include "gameplay/gem_spawner.h"

namespace {
class GemSpawnerTest : public GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    // The spawner keeps a static instance, so the one from the previous test is dropped before a
    // new one is made.
    Lorvane::GemSpawner::ResetInstance();
    CreateSpawner();
  }
  void CreateSpawner() {
    spawner = &Engine::Scene::Current().CreateRoot("Spawner").AddComponent<Lorvane::GemSpawner>();
    auto& links = Lorvane::Game::GameplayLinks::Current();
    // 1080 units away: the first gem lands after 0.5 s, each next one 0.05 s later.
    links.gemCounterPosition = [] { return Engine::Vector2{0, 1080}; };
    links.playAddGemSound = [this] { ++sounds; };
    links.raiseShopButton = [this] { ++raised; };
    links.restoreShopButton = [this] { ++restored; };
  }
  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      // Time moves before the update, so each update sees one full frame of 1/60 s.
      Engine::Time::Advance(1.0f / 60.0f);
      Engine::Scene::Current().Update();
    }
  }
  // Owned by the scene. Restart clears the scene, so the pointer must not be used after it until
  // CreateSpawner has run again.
  Lorvane::GemSpawner* spawner = nullptr;
  int sounds = 0, raised = 0, restored = 0;
};
}  // namespace

TEST_F(GemSpawnerTest, GemsGoToTheCacheAtOnceAndReachTheBalanceOneByOne) {
  spawner->Spawn({0, 0}, 10, 10);
  EXPECT_EQ(Player().GemCache(), 100);
  EXPECT_EQ(Player().GemBalance(), 300);
  EXPECT_EQ(spawner->SpawnActionCount(), 1);
  EXPECT_EQ(raised, 1);
  // The tenth gem lands after about 0.5 + 9 * 0.05 = 0.95 s, well within these two seconds.
  Frames(2.0f);
  EXPECT_EQ(Player().GemBalance(), 400);
  EXPECT_EQ(Player().GemCache(), 0);
  EXPECT_EQ(sounds, 10);
  EXPECT_EQ(spawner->SpawnActionCount(), 0);
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(achievementGems, 100);
}

TEST_F(GemSpawnerTest, GemsStillFlyingWhenTheRunEndsArriveAtTheNextStart) {
  spawner->Spawn({0, 0}, 10, 10);
  while (Player().GemBalance() < 350) Frames(1.0f / 60.0f);
  // Five of ten gems have landed, 10 each: 300 + 50, with the other 50 still in the cache.
  EXPECT_EQ(Player().GemBalance(), 350);
  EXPECT_EQ(Player().GemCache(), 50);
  Restart();  // the last save pass saw five gems in the air
  EXPECT_EQ(Player().GemBalance(), 400);
  EXPECT_EQ(Player().GemCache(), 0);
}

TEST_F(GemSpawnerTest, ASplitRewardLosesNoGemToTheDivision) {
  // 53 / 5 is 10 with 3 left over; five equal gems of 10 would lose those 3.
  spawner->SpawnReward({0, 0}, 53, 5);
  EXPECT_EQ(Player().GemCache(), 53);
  Frames(2.0f);
  EXPECT_EQ(Player().GemBalance(), 353);
  EXPECT_EQ(Player().GemCache(), 0);
}

TEST_F(GemSpawnerTest, OverlappingFlightsKeepTheShopButtonRaisedUntilTheLastLands) {
  spawner->Spawn({0, 0}, 1, 2);
  Frames(0.25f);
  spawner->Spawn({0, 540}, 1, 2);  // half the distance, lands first
  // The second spawn starts while the first is still in flight, so the button is not raised again.
  EXPECT_EQ(raised, 1);
  Frames(2.0f);
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(Player().GemBalance(), 304);
  // A zero amount must not open a flight, since nothing would ever land to close it.
  spawner->Spawn({0, 0}, 5, 0);
  EXPECT_EQ(spawner->SpawnActionCount(), 0);
  EXPECT_EQ(Player().GemCache(), 0);
}
