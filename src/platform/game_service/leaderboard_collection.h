#pragma once
// Whose scores a page lists; the local service has only the public collection.
namespace Lorvane::Platform::GameService {

enum class LeaderboardCollection { Public = 0, Social = 1 };

}  // namespace Lorvane::Platform::GameService
