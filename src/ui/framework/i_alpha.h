#pragma once
// An opacity that can be read and written (0 transparent, 1 opaque).
namespace GameFramework::UI {

class IAlpha {
 public:
  virtual ~IAlpha() = default;
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float value) = 0;
};

}  // namespace GameFramework::UI
