#pragma once
// A headless application (dummy video, software renderer, 540 x 960) and its
// renderer shared by a test suite, with a fresh scene for every test.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/font_library.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween_manager.h"

class DrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Engine::ApplicationOptions o;
    o.headless = true;
    o.windowWidth = 540;
    o.windowHeight = 960;
    app_ = new Engine::Application(o);
    ASSERT_TRUE(app_->Open());
    renderer_ = new Engine::Renderer(*app_);
  }
  static void TearDownTestSuite() {
    Engine::Scene::Current().Clear();
    Engine::FontLibrary::CloseAll();  // fonts stay open for a process's life; a suite closes them
    delete renderer_;
    delete app_;
    renderer_ = nullptr;
    app_ = nullptr;
  }
  void SetUp() override {
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
    Engine::Time::Reset();
    Engine::Random::Seed(7);
  }
  void TearDown() override {
    DropCapture();
    Engine::Scene::Current().Clear();
  }

  // A root stretched over the whole canvas.
  static Engine::Node& Canvas(const std::string& name = "Canvas") {
    Engine::Node& root = Engine::Scene::Current().CreateRoot(name);
    root.rectTransform().Stretch();
    return root;
  }
  // A child of `parent` with the given size, centred at `pos` from the parent's centre.
  static Engine::Node& Box(Engine::Node& parent, const std::string& name, Engine::Vector2 size,
                           Engine::Vector2 pos = {}) {
    Engine::Node& n = parent.AddChild(name);
    n.rectTransform().SetSizeDelta(size);
    n.rectTransform().SetAnchoredPosition(pos);
    return n;
  }
  static void Draw() {
    DropCapture();
    renderer_->Render(app_->renderer());
  }
  // The pixel at window coordinates of the last frame, as 0xRRGGBB.
  static Uint32 Pixel(int x, int y) {
    if (!capture_) capture_ = renderer_->CaptureFrame();
    if (!capture_ || x < 0 || y < 0 || x >= capture_->w || y >= capture_->h) return 0xDEADBEEF;
    return static_cast<const Uint32*>(capture_->pixels)[y * (capture_->pitch / 4) + x] & 0xFFFFFF;
  }
  static void DropCapture() {
    if (capture_) SDL_FreeSurface(capture_);
    capture_ = nullptr;
  }
  static std::string OutPath(const std::string& name) { return std::string(LORVANE_BINARY_DIR) + "/" + name; }

  static inline Engine::Application* app_ = nullptr;
  static inline Engine::Renderer* renderer_ = nullptr;
  static inline SDL_Surface* capture_ = nullptr;
};
