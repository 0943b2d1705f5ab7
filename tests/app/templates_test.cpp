// Every template the game ships must load and bind with the components and
// controllers the game registers: a broken binding is found here, not by a
// player opening the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/component_setup.h"
#include "engine/resources.h"
#include "engine/template.h"

TEST(Templates, EveryShippedTemplateBinds) {
  Lorvane::App::RegisterComponents();
  Engine::Resources::SetRoot(LORVANE_ASSETS_DIR);
  const auto root = std::filesystem::path(LORVANE_ASSETS_DIR) / "Lorvane" / "Templates";
  ASSERT_TRUE(std::filesystem::is_directory(root));
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    auto rel = std::filesystem::relative(entry.path(), LORVANE_ASSETS_DIR);
    rel.replace_extension();
    const std::string path = rel.generic_string();
    auto tpl = Engine::Resources::Load<Engine::Template>(path);
    ASSERT_TRUE(tpl) << path << " does not load";
    for (const auto& e : tpl->Validate()) ADD_FAILURE() << e.ToString();
    ++checked;
  }
  EXPECT_GT(checked, 5);
}
