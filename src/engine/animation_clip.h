#pragma once
// A named animation: curves of keyframed values, each driving one property of
// a node below the animated one (by path, "" = the node itself). Clips come
// from JSON:
//   {"clips": [{"name": "Pulse", "length": 0.6, "loop": true,
//               "curves": [{"path": "Icon", "property": "scale",
//                           "interpolation": "smooth",
//                           "keys": [[0, 1], [0.3, 1.1], [0.6, 1]]}]}]}
// Properties: anchoredPosition.x/.y, sizeDelta.x/.y, scale, scale.x/.y,
// rotation, alpha (the node's graphic, else its canvas group), color.r/.g/.b/.a,
// canvasGroup.alpha, fillAmount, active (on at >= 0.5).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Node;

class AnimationClip {
 public:
  enum class Property {
    AnchoredPositionX, AnchoredPositionY, SizeDeltaX, SizeDeltaY, Scale, ScaleX, ScaleY, Rotation,
    Alpha, ColorR, ColorG, ColorB, ColorA, CanvasGroupAlpha, FillAmount, Active
  };
  enum class Interpolation { Linear, Step, Smooth };
  struct Key {
    float time;
    float value;
  };
  struct Curve {
    std::string path;
    Property property = Property::Scale;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Key> keys;  // sorted by time
    // Value at `time` (held before the first key and after the last).
    float Evaluate(float time) const;
  };

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<Curve>& curves() const { return curves_; }

  // Every clip in a JSON document; false with `error` naming what is wrong.
  static bool ParseClips(std::string_view json, std::vector<std::shared_ptr<AnimationClip>>& out, std::string& error);
  static bool TryParseProperty(std::string_view name, Property& out);
  // Applies `value` of `property` to `target`; false when the node lacks what it needs.
  static bool Apply(Node& target, Property property, float value);

 private:
  std::string name_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<Curve> curves_;
};

}  // namespace Engine
