/*
 * Lets owners initialise and delete objects through one abstract base.
 */
#pragma once
namespace GameFramework {
class IInitialize {
 public:
  virtual ~IInitialize() = default;
  virtual void Initialize() = 0;
};
}  // namespace GameFramework
