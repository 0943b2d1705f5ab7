#pragma once
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween_manager.h"

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
    Engine::Time::Reset();
    Engine::Input::Reset();
  }
  static void Frame(float dt = 1.0f / 60.0f) {
    Engine::Time::Advance(dt);
    Engine::Scene::Current().Update();
    Engine::Input::EndFrame();
  }
  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
};
