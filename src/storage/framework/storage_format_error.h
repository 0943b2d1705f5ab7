#pragma once
// A stored text that does not fit its record: not JSON, a member of the
// wrong type, an unknown dictionary key. The message names the member.
#include <stdexcept>
#include <string>

namespace GameFramework::Storage {

class StorageFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace GameFramework::Storage
