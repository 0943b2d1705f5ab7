/*
 * Checks the process-wide Settings store against real JSON files in a temporary directory named
 * after the process ID. Settings is static, so the fixture clears it before and after each test.
 * Load takes the defaults first and the overrides second, and a lookup prefers an environment
 * variable to both.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using Lorvane::Platform::Settings;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("lorvane-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Settings::Clear();
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    Settings::Clear();
    // An environment value outranks the files, so one left set would decide lookups in later
    // tests.
    unsetenv("LORVANE_SECRET_KEY");
  }
  std::filesystem::path Write(const char* name, const char* text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  std::filesystem::path dir;
};

TEST_F(SettingsTest, OverridesThenEnvironmentWin) {
  auto defaults = Write("d.json", R"({"secret_key":"hNdLoUfG","fill_rate":0.9,"offline":true,"port":8080})");
  auto overrides = Write("o.json", R"({"fill_rate":0.25})");
  ASSERT_TRUE(Settings::Load(defaults, overrides));
  EXPECT_EQ(Settings::GetString("secret_key"), "hNdLoUfG");
  EXPECT_DOUBLE_EQ(Settings::GetDouble("fill_rate", 1), 0.25);
  EXPECT_TRUE(Settings::GetBool("offline", false));
  EXPECT_EQ(Settings::GetInt("port", 0), 8080);
  // Set after Load, so the lookup itself has to consult the environment.
  setenv("LORVANE_SECRET_KEY", "abcdefgh", 1);
  EXPECT_EQ(Settings::GetString("secret_key"), "abcdefgh");
}

TEST_F(SettingsTest, MalformedFileIsReportedAndSkipped) {
  auto defaults = Write("d.json", R"({"host":""})");
  auto broken = Write("o.json", "{not json");
  std::string error;
  EXPECT_FALSE(Settings::Load(defaults, broken, &error));
  EXPECT_NE(error.find("o.json"), std::string::npos);
  EXPECT_EQ(Settings::GetString("host", "fallback"), "");
  EXPECT_EQ(Settings::GetInt("missing", 7), 7);
  // The number must fill the whole text: "12x" is not read as 12, and the fallback 3 comes back.
  Settings::Set("n", "12x");
  EXPECT_EQ(Settings::GetInt("n", 3), 3);
}
