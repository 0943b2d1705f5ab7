// Every template of the letter board and the result screens builds with the
// registered controllers: each bound field resolves, each sprite exists.
#include <gtest/gtest.h>

#include "result_fixture.h"
#include "screens/register_screens.h"

class ResultTemplatesTest : public ResultTest {};

TEST_F(ResultTemplatesTest, AllBuildWithoutErrors) {
  Lorvane::Screens::RegisterScreens();
  for (const char* path :
       {"Lorvane/GameAreas/Riddles", "Lorvane/GameAreas/RiddlesLetterItem", "Lorvane/GameAreas/RiddlesLetterBackground",
        "Lorvane/Templates/View/Win", "Lorvane/Templates/View/Win-Riddles", "Lorvane/Templates/View/Win-DailyChallenge",
        "Lorvane/Templates/View/AllComplete", "Lorvane/Templates/View/Failed",
        "Lorvane/Templates/View/Failed-Leaderboard", "Lorvane/Templates/View/Recovery"}) {
    auto t = Engine::Resources::Load<Engine::Template>(path);
    ASSERT_NE(t, nullptr) << path;
    const auto errors = t->Validate();
    EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors[0].ToString());
  }
}
