#pragma once
// A Normal-mode question (the spelling reader's kind).
#include "content/core/common_question.h"

namespace Lorvane::Core::Spelling {

class SpellingQuestion : public CommonQuestion {};

}  // namespace Lorvane::Core::Spelling
