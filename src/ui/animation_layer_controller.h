#pragma once
// Two containers drawn above the views, for effects that fly between them
// (gems into the counter).
#include "engine/node.h"
#include "frame/singleton_behaviour.h"

namespace Lorvane::UI {

class AnimationLayerController : public GameFramework::SingletonBehaviour<AnimationLayerController> {
 public:
  // Bound from the template.
  Engine::Handle<Engine::Node> layer1;
  Engine::Handle<Engine::Node> layer2;

  Engine::Node* Layer1() const { return layer1.Get(); }
  Engine::Node* Layer2() const { return layer2.Get(); }

  void OnDestroy() override {
    if (Instance() == this) ResetInstance();
  }
};

}  // namespace Lorvane::UI
