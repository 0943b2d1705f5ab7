#pragma once
// Base of every kind of question; the kind is found with dynamic_cast.
#include <memory>

namespace Lorvane::Core {

class Question {
 public:
  virtual ~Question() = default;

 protected:
  Question() = default;
  Question(const Question&) = default;
  Question& operator=(const Question&) = default;
};

using QuestionPtr = std::shared_ptr<Question>;

}  // namespace Lorvane::Core
