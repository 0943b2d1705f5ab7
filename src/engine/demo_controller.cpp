/*
 * Runs a demo screen through handles bound by a template. Awake attaches click components to the
 * two button nodes, hides the dialog and makes this object the list's source of rows. Clicks then
 * lead to Tap or OpenDialog, while Update closes the dialog on Escape or Back. Handles are tested
 * before use, so an unbound one just leaves its part of the screen idle.
 */
#include "engine/demo_controller.h"

#include <functional>

#include "engine/controller_registry.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/pointer_handler.h"
#include "engine/recycling_list.h"
#include "engine/template.h"
#include "engine/text.h"

namespace Engine {
namespace {
// The demo's stand-in for a button: the real ones live in the ui layer.
class DemoClick : public Component, public PointerHandler {
 public:
  explicit DemoClick(std::function<void()> action) : action_(std::move(action)) {}
  bool OnPointerClick(PointerEventData&) override {
    if (action_) action_();
    return true;
  }

 private:
  std::function<void()> action_;
};
}  // namespace

void DemoController::Register() {
  ControllerRegistry::Register<DemoController>("DemoController")
      .Field("playButton", &DemoController::playButton)
      .Field("openButton", &DemoController::openButton)
      .Field("dialog", &DemoController::dialog)
      .Field("counter", &DemoController::counter)
      .Field("list", &DemoController::list)
      .Field("particles", &DemoController::particles)
      .Field("rowTemplate", &DemoController::rowTemplate, Need::Required)
      .Field("rowCount", &DemoController::rowCount);
}

void DemoController::Awake() {
  // The action captures a bare this, so the controller must still exist whenever the button is
  // clicked.
  if (Node* b = playButton.Get()) b->AddComponent<DemoClick>([this] { Tap(); });
  if (Node* b = openButton.Get()) b->AddComponent<DemoClick>([this] { OpenDialog(); });
  if (Node* d = dialog.Get()) d->SetActive(false);
  if (RecyclingList* l = list.Get()) {
    l->SetSource(this);
    l->SetTotalCount(rowCount);
  }
}

void DemoController::OnDestroy() {
  // The list was given this object as its source in Awake, so the link is cut before the
  // controller goes away.
  if (RecyclingList* l = list.Get()) l->SetSource(nullptr);
}

void DemoController::Tap() {
  ++taps_;
  if (Text* t = counter.Get()) t->SetText("Taps: " + std::to_string(taps_));
  if (ParticleSystem* p = particles.Get()) p->Emit(24);
}

void DemoController::OpenDialog() {
  if (Node* d = dialog.Get()) d->SetActive(true);
}

bool DemoController::CloseDialog() {
  Node* d = dialog.Get();
  if (!d || !d->activeSelf()) return false;
  d->SetActive(false);
  return true;
}

void DemoController::Update() {
  if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back)) CloseDialog();
}

std::unique_ptr<Node> DemoController::CreateCell() {
  std::vector<TemplateError> errors;
  if (rowTemplate)
    if (auto cell = rowTemplate->Instantiate(errors)) return cell;
  // Without a row template, or when it fails to instantiate, the list still gets a plain node.
  return Node::Create("Row");
}

void DemoController::FillCell(Node& cell, int row) {
  // Rows are numbered from 0 but shown from 1, so row 0 reads "Row 1".
  if (Text* t = cell.GetComponentInChildren<Text>(true)) t->SetText("Row " + std::to_string(row + 1));
}

}  // namespace Engine
