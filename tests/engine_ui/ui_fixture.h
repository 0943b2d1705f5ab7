#pragma once
// A fresh scene, clock, time and pointer state for every test, with helpers
// to lay out boxes on the 1080 x 1920 canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/event_system.h"
#include "engine/font_library.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/pointer_handler.h"
#include "engine/raycaster.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween_manager.h"

class UiTest : public EngineTest {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    EngineTest::Reset();
    Engine::EventSystem::Current().Reset();
    Engine::Raycaster::SetClipTest(nullptr);
    Engine::FontLibrary::CloseAll();  // fonts reopen on demand; closed, they do not show as leaks
  }
  // A full-canvas root.
  static Engine::Node& Root(const std::string& name = "Root") {
    Engine::Node& root = Engine::Scene::Current().CreateRoot(name);
    root.rectTransform().Stretch();
    return root;
  }
  // A box centred `center` units from its parent's centre, optionally drawn (a raycast target).
  static Engine::Node& Box(Engine::Node& parent, const std::string& name, Engine::Vector2 center,
                           Engine::Vector2 size, bool graphic = true) {
    Engine::Node& n = parent.AddChild(name);
    n.rectTransform().SetAnchoredPosition(center);
    n.rectTransform().SetSizeDelta(size);
    if (graphic) n.AddComponent<Engine::Graphic>();
    return n;
  }
  // Canvas point of a node's centre.
  static Engine::Vector2 CenterOf(const Engine::Node& n) { return n.rectTransform().worldRect().center(); }
};

// Records the pointer events it sees; handles the ones it is told to.
class Recorder : public Engine::Component, public Engine::PointerHandler {
 public:
  explicit Recorder(std::vector<std::string>* log, bool handles = true) : log_(log), handles_(handles) {}
  bool OnPointerDown(Engine::PointerEventData&) override { return Note("down"); }
  bool OnPointerUp(Engine::PointerEventData&) override { return Note("up"); }
  bool OnPointerClick(Engine::PointerEventData&) override { return Note("click"); }
  bool OnPointerEnter(Engine::PointerEventData&) override { return Note("enter"); }
  bool OnPointerExit(Engine::PointerEventData&) override { return Note("exit"); }
  bool OnBeginDrag(Engine::PointerEventData&) override {
    if (!dragging_) return false;
    Note("begindrag");
    return true;
  }
  bool OnDrag(Engine::PointerEventData&) override { return Note("drag"); }
  bool OnEndDrag(Engine::PointerEventData&) override { return Note("enddrag"); }
  void SetTakesDrags(bool v) { dragging_ = v; }

 private:
  bool Note(const char* what) {
    log_->push_back(node().name() + ":" + what);
    return handles_;
  }
  std::vector<std::string>* log_;
  bool handles_;
  bool dragging_ = false;
};
