#pragma once
// Drives the engine's demo screen (Lorvane/Templates/Demo/Demo): a button
// that counts taps and bursts particles, a button that opens a dialog the
// back key closes, and a recycled list of many rows. Screen tests and the
// frame-rate benchmark use it; nothing of the game is involved.
#include <memory>

#include "engine/component.h"
#include "engine/recycling_list_source.h"

namespace Engine {

class Node;
class ParticleSystem;
class RecyclingList;
class Template;
class Text;

class DemoController : public Component, public RecyclingListSource {
 public:
  // Bound from the template.
  Handle<Node> playButton;
  Handle<Node> openButton;
  Handle<Node> dialog;
  Handle<Text> counter;
  Handle<RecyclingList> list;
  Handle<ParticleSystem> particles;
  std::shared_ptr<Template> rowTemplate;
  int rowCount = 1000;

  int taps() const { return taps_; }
  void Tap();
  void OpenDialog();
  // True when the dialog was open and is now closed.
  bool CloseDialog();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  std::unique_ptr<Node> CreateCell() override;
  void FillCell(Node& cell, int row) override;

  // Registers the controller with ControllerRegistry as "DemoController".
  static void Register();

 private:
  int taps_ = 0;
};

}  // namespace Engine
