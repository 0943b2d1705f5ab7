#pragma once
// A level or configuration file that cannot be read. Carries the line of the
// offending row when there is one, so tools can print "file:line: message".
#include <stdexcept>
#include <string>

namespace Lorvane::Core {

class DataError : public std::runtime_error {
 public:
  explicit DataError(const std::string& message, int line = 0)
      : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message),
        message_(message),
        line_(line) {}

  // The message without the line prefix.
  const std::string& Message() const { return message_; }
  // 1-based line of the row at fault; 0 when the fault is not in a row.
  int Line() const { return line_; }

 private:
  std::string message_;
  int line_;
};

}  // namespace Lorvane::Core
