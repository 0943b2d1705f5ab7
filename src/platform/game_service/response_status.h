/*
 * Pairs numbered status codes with a success test and printable names; the names are views of
 * string literals, so they stay valid for the whole run.
 */
#pragma once
// The status of a leaderboard page; only the two success values carry rows.
#include <string_view>

namespace Lorvane::Platform::GameService {

enum class ResponseStatus { Success = 0, SuccessWithStale = 1, NotAuthorized = 2, NetworkError = 3, InternalError = 4 };

inline bool IsValid(ResponseStatus s) { return s == ResponseStatus::Success || s == ResponseStatus::SuccessWithStale; }

inline std::string_view ToString(ResponseStatus s) {
  switch (s) {
    case ResponseStatus::Success: return "Success";
    case ResponseStatus::SuccessWithStale: return "SuccessWithStale";
    case ResponseStatus::NotAuthorized: return "NotAuthorized";
    case ResponseStatus::NetworkError: return "NetworkError";
    case ResponseStatus::InternalError: return "InternalError";
  }
  // Reached only by a number cast from outside the listed values, which then reads as an internal
  // error.
  return "InternalError";
}

}  // namespace Lorvane::Platform::GameService
