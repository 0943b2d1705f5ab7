#pragma once
// A Math-mode question.
#include <string>

#include "content/core/common_question.h"

namespace Lorvane::Core::Math {

class MathQuestion : public CommonQuestion {
 public:
  // Not set by the reader and not carried by the randomised copy.
  const std::string& Tips() const { return tips; }
  void SetTips(std::string value) { tips = std::move(value); }

 private:
  std::string tips;
};

}  // namespace Lorvane::Core::Math
