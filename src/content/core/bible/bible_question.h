#pragma once
// A Bible-mode question.
#include "content/core/common_question.h"

namespace Lorvane::Core::Bible {

class BibleQuestion : public CommonQuestion {};

}  // namespace Lorvane::Core::Bible
