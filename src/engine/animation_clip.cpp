/*
 * Turns JSON text into animation clips, works out a curve's value at a given time and writes such
 * values to nodes. Parsing validates the input and sorts the keys, and evaluation relies on both.
 * Applying a value needs no clip at all: it takes a node, a property and a number, so the caller
 * decides which node each curve drives and when.
 */
#include "engine/animation_clip.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/node.h"

namespace Engine {

// Finds the two keys around t and blends between them. Keys must already be sorted, as ParseClips
// leaves them. With linear keys (0, 1) and (0.3, 1.1), t = 0.15 gives u = 0.5 and a result of
// 1.05.
float AnimationClip::Curve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The returns above leave t strictly between the first and last key times, so the search can
  // yield neither begin nor end, and both neighbours exist. When several inner keys share a time
  // equal to t, the search passes them all and the last one becomes the start of the segment.
  const auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& b = *it;
  const Key& a = *(it - 1);
  const float span = b.time - a.time;
  float u = span > 0 ? (t - a.time) / span : 1;
  switch (interpolation) {
    case Interpolation::Step: return a.value;
    // Eases in and out, with zero slope at both keys: u = 0.25 becomes 0.15625, while 0 and 1 stay
    // as they are.
    case Interpolation::Smooth: u = u * u * (3 - 2 * u); break;
    case Interpolation::Linear: break;
  }
  return a.value + (b.value - a.value) * u;
}

// Names must match exactly, including case. On an unknown name, out keeps its old value.
bool AnimationClip::TryParseProperty(std::string_view name, Property& out) {
  static const std::map<std::string_view, Property> kNames = {
      {"anchoredPosition.x", Property::AnchoredPositionX}, {"anchoredPosition.y", Property::AnchoredPositionY},
      {"sizeDelta.x", Property::SizeDeltaX},               {"sizeDelta.y", Property::SizeDeltaY},
      {"scale", Property::Scale},                          {"scale.x", Property::ScaleX},
      {"scale.y", Property::ScaleY},                       {"rotation", Property::Rotation},
      {"alpha", Property::Alpha},                          {"color.r", Property::ColorR},
      {"color.g", Property::ColorG},                       {"color.b", Property::ColorB},
      {"color.a", Property::ColorA},                       {"canvasGroup.alpha", Property::CanvasGroupAlpha},
      {"fillAmount", Property::FillAmount},                {"active", Property::Active}};
  auto it = kNames.find(name);
  if (it == kNames.end()) return false;
  out = it->second;
  return true;
}

// All or nothing: clips gather in a local list and reach out only once the whole document has
// passed, so a failure leaves out untouched. Existing entries in out are kept, and duplicate names
// are not rejected here; Animator::AddClip settles those.
bool AnimationClip::ParseClips(std::string_view json, std::vector<std::shared_ptr<AnimationClip>>& out,
                               std::string& error) {
  // The final false turns off parse exceptions; malformed text comes back as a discarded value,
  // which the next check catches.
  const auto j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("clips") || !j["clips"].is_array()) {
    error = "expected {\"clips\": [...]}";
    return false;
  }
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const auto& c : j["clips"]) {
    if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
      error = "a clip without a name";
      return false;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = c["name"].get<std::string>();
    const std::string where = "clip '" + clip->name_ + "'";
    if (c.contains("loop")) {
      if (!c["loop"].is_boolean()) {
        error = where + ": loop must be true or false";
        return false;
      }
      clip->loop_ = c["loop"].get<bool>();
    }
    if (c.contains("curves") && !c["curves"].is_array()) {
      error = where + ": curves must be a list";
      return false;
    }
    // Starting at 0 gives a clip without curves a length of 0, and keeps the default length from
    // going negative when all key times are negative.
    float lastKey = 0;
    for (const auto& cv : c.value("curves", nlohmann::json::array())) {
      Curve curve;
      if (!cv.is_object() || !cv.contains("property") || !cv["property"].is_string() ||
          !TryParseProperty(cv["property"].get<std::string>(), curve.property)) {
        error = where + ": unknown property " + (cv.is_object() && cv.contains("property") ? cv["property"].dump() : "");
        return false;
      }
      if (cv.contains("path")) {
        if (!cv["path"].is_string()) {
          error = where + ": path must be text";
          return false;
        }
        curve.path = cv["path"].get<std::string>();
      }
      const std::string interp = cv.value("interpolation", std::string("linear"));
      if (interp == "linear") {
        curve.interpolation = Interpolation::Linear;
      } else if (interp == "step") {
        curve.interpolation = Interpolation::Step;
      } else if (interp == "smooth") {
        curve.interpolation = Interpolation::Smooth;
      } else {
        error = where + ": unknown interpolation '" + interp + "'";
        return false;
      }
      // Refusing an empty list here is what makes keys.back() valid further down.
      if (!cv.contains("keys") || !cv["keys"].is_array() || cv["keys"].empty()) {
        error = where + ": a curve needs keys";
        return false;
      }
      for (const auto& k : cv["keys"]) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
          error = where + ": a key is [time, value]";
          return false;
        }
        curve.keys.push_back({k[0].get<float>(), k[1].get<float>()});
      }
      // Stability matters for keys that share a time, because their written order decides the
      // result. Linear keys [0,0], [0.5,0], [0.5,1], [1,1] stay at 0 until 0.5 and then jump to 1.
      std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
      lastKey = std::max(lastKey, curve.keys.back().time);
      clip->curves_.push_back(std::move(curve));
    }
    clip->length_ = lastKey;
    // An explicit length overrides the last key time. With a last key at 0.6 and a length of 1,
    // the final values hold for 0.4 seconds; with a shorter length, Animator never samples the
    // later part of the curves.
    if (c.contains("length")) {
      if (!c["length"].is_number() || c["length"].get<float>() < 0) {
        error = where + ": length must be a number of seconds";
        return false;
      }
      clip->length_ = c["length"].get<float>();
    }
    clips.push_back(std::move(clip));
  }
  out.insert(out.end(), clips.begin(), clips.end());
  return true;
}

// Properties for one axis read the other axis back and write it unchanged, so separate x and y
// curves on the same node combine instead of overwriting each other.
bool AnimationClip::Apply(Node& n, Property p, float v) {
  RectTransform& t = n.rectTransform();
  // Changes one channel of the current colour and writes the whole colour back, so curves for
  // different channels add up. Gives false when the node has no graphic.
  auto graphicColor = [&](auto change) {
    Graphic* g = n.GetComponent<Graphic>();
    if (!g) return false;
    Color c = g->color();
    change(c);
    g->SetColor(c);
    return true;
  };
  switch (p) {
    case Property::AnchoredPositionX: t.SetAnchoredPosition({v, t.anchoredPosition().y}); return true;
    case Property::AnchoredPositionY: t.SetAnchoredPosition({t.anchoredPosition().x, v}); return true;
    case Property::SizeDeltaX: t.SetSizeDelta({v, t.sizeDelta().y}); return true;
    case Property::SizeDeltaY: t.SetSizeDelta({t.sizeDelta().x, v}); return true;
    case Property::Scale: t.SetLocalScale(Vector3{v, v, t.localScale().z}); return true;
    case Property::ScaleX: t.SetLocalScale(Vector3{v, t.localScale().y, t.localScale().z}); return true;
    case Property::ScaleY: t.SetLocalScale(Vector3{t.localScale().x, v, t.localScale().z}); return true;
    case Property::Rotation: t.SetLocalRotation(v); return true;
    case Property::Alpha:
      // The graphic wins: a node with both a graphic and a canvas group changes only the graphic
      // here. Animating the group of such a node takes canvasGroup.alpha.
      if (graphicColor([v](Color& c) { c.a = Clamp01(v); })) return true;
      [[fallthrough]];
    case Property::CanvasGroupAlpha:
      if (auto* g = n.GetComponent<CanvasGroup>()) {
        g->SetAlpha(v);
        return true;
      }
      return false;
    case Property::ColorR: return graphicColor([v](Color& c) { c.r = Clamp01(v); });
    case Property::ColorG: return graphicColor([v](Color& c) { c.g = Clamp01(v); });
    case Property::ColorB: return graphicColor([v](Color& c) { c.b = Clamp01(v); });
    case Property::ColorA: return graphicColor([v](Color& c) { c.a = Clamp01(v); });
    case Property::FillAmount:
      if (auto* img = n.GetComponent<Image>()) {
        img->SetFillAmount(v);
        return true;
      }
      return false;
    // A curve that blends linearly from 0 to 1 therefore switches the node on halfway through.
    case Property::Active: n.SetActive(v >= 0.5f); return true;
  }
  return false;
}

}  // namespace Engine
