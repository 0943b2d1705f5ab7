#pragma once
// The interface in a fresh scene: the layer template built, a view system
// whose templates come from the throw-away test views (with their settings
// changed per view type), a background manager, and a recorder of the
// interface sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/builtin_components.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine_ui/ui_fixture.h"
#include "ui/background_manager.h"
#include "ui/float_ui_layer_controller.h"
#include "ui/toast.h"
#include "ui/ui_components.h"
#include "ui/ui_links.h"
#include "ui/view/game_layer_controller.h"
#include "ui/view/view_element_controller.h"
#include "ui/view/view_element_system.h"

// Remembers every interface sound, in order.
class SoundRecorder : public Lorvane::UI::IUISoundPlayer {
 public:
  void PlaySound(Lorvane::UI::UISound sound) override { sounds.push_back(sound); }
  std::vector<Lorvane::UI::UISound> sounds;
};

class ViewTest : public UiTest {
 protected:
  using ViewType = Lorvane::UI::View::ViewType;
  using ViewElementSystem = Lorvane::UI::View::ViewElementSystem;
  using Template = Engine::Template;

  void SetUp() override {
    UiTest::SetUp();
    Engine::RegisterBuiltinComponents();
    Lorvane::UI::RegisterUIComponents();
    Engine::Resources::SetRoot(std::filesystem::path(LORVANE_SOURCE_DIR) / "assets");
    Lorvane::UI::UILinks::Current() = {};
    Lorvane::UI::UILinks::Current().soundPlayer = &recorder;
  }
  void TearDown() override {
    Engine::Scene::Current().Clear();
    Lorvane::UI::UILinks::Current() = {};
    Engine::Resources::SetRoot("assets");
    UiTest::TearDown();
  }

  // Builds the layers and wires the view system to them.
  void BuildInterface() {
    Engine::Node& root = Root("Main");
    std::vector<Engine::TemplateError> errors;
    Engine::Node* layers = Template::Instantiate("Lorvane/Templates/Layers/GameLayer", root, errors);
    ASSERT_NE(layers, nullptr) << (errors.empty() ? "" : errors[0].ToString());
    views.SetBackgroundManager(&background);
    views.SetViewLoader([this](ViewType type, std::string_view style, std::shared_ptr<Template>& out) {
      ++loads[{type, std::string(style)}];
      auto it = templates.find({type, std::string(style)});
      if (it == templates.end()) return false;
      out = it->second;
      return true;
    });
    background.SetBackgroundLoader([this](Lorvane::UI::BackgroundType type, std::shared_ptr<Template>& out) {
      auto it = backgrounds.find(type);
      if (it == backgrounds.end()) return false;
      out = it->second;
      return true;
    });
    backgrounds[Lorvane::UI::BackgroundType::Loading] = Load("Lorvane/Templates/Background/Loading");
    backgrounds[Lorvane::UI::BackgroundType::Game] = Load("Lorvane/Templates/Background/Game");
    Lorvane::UI::FloatUILayerController* floatUI = FloatUI();
    ASSERT_NE(floatUI, nullptr);
    floatUI->SetViewElementSystem(&views);
    floatUI->Initialize();
  }

  static std::shared_ptr<Template> Load(const std::string& path) {
    auto t = Engine::Resources::Load<Template>(path);
    EXPECT_NE(t, nullptr) << path;
    return t;
  }

  // A test view (or dialog) template for `type`, its settings changed by `settings`.
  void AddView(ViewType type, bool dialog, nlohmann::json settings = nlohmann::json::object(),
               const std::string& style = {}) {
    auto base = Load(dialog ? "Lorvane/Templates/Test/TestPopup" : "Lorvane/Templates/Test/TestView");
    nlohmann::json j = base->json();
    j["name"] = std::string(Lorvane::UI::View::ToString(type)) + (style.empty() ? "" : "-" + style);
    for (auto& c : j["components"])
      if (c["type"] == "ViewElementSettings") {
        c["viewType"] = std::string(Lorvane::UI::View::ToString(type));
        for (auto& [k, v] : settings.items()) c[k] = v;
      }
    templates[{type, style}] = Template::FromJson(j["name"].get<std::string>(), j);
  }

  static Lorvane::UI::FloatUILayerController* FloatUI() { return Lorvane::UI::FloatUILayerController::Instance(); }
  static Lorvane::UI::View::GameLayerController* Layers() { return Lorvane::UI::View::GameLayerController::Instance(); }

  // Enough frames for any show or hide to end (and destroyed views to go).
  static void Settle() { Frames(40); }

  // The type of each view in the stack above the empty view, bottom first.
  std::vector<ViewType> StackTypes() const {
    std::vector<ViewType> out;
    const auto& stack = views.ViewStack();
    for (std::size_t i = 1; i < stack.size(); ++i)
      if (auto* s = dynamic_cast<Lorvane::UI::View::ViewElementSettings*>(stack[i]->Settings()))
        out.push_back(s->viewType);
    return out;
  }
  // The controller of the view at `index` of the stack (1 = lowest real view).
  Lorvane::UI::View::ViewElementController* ControllerAt(std::size_t index) const {
    const auto& stack = views.ViewStack();
    if (index >= stack.size()) return nullptr;
    auto* s = dynamic_cast<Lorvane::UI::View::ViewElementSettings*>(stack[index]->Settings());
    return s ? s->ViewElementController() : nullptr;
  }

  ViewElementSystem views;
  Lorvane::UI::BackgroundManager background;
  SoundRecorder recorder;
  std::map<std::pair<ViewType, std::string>, std::shared_ptr<Template>> templates;
  std::map<std::pair<ViewType, std::string>, int> loads;
  std::map<Lorvane::UI::BackgroundType, std::shared_ptr<Template>> backgrounds;
};
