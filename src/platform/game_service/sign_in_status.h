/*
 * Numbers the sign-in results and gives each a literal name that needs no freeing.
 */
#pragma once
// The outcome of a sign-in attempt.
#include <string_view>

namespace Lorvane::Platform::GameService {

enum class SignInStatus { Success = 0, Canceled = 1, NetworkError = 2, InternalError = 3 };

inline std::string_view ToString(SignInStatus s) {
  switch (s) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::Canceled: return "Canceled";
    case SignInStatus::NetworkError: return "NetworkError";
    case SignInStatus::InternalError: return "InternalError";
  }
  // A value cast from outside 0 to 3 lands here and reads as an internal error.
  return "InternalError";
}

}  // namespace Lorvane::Platform::GameService
