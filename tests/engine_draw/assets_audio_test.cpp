/*
 * Checks loading of sprites and atlases from a resource folder, audio playback and case conversion
 * by language. The asset tests build a small folder of their own on disk and point the global
 * resource root at it for the length of a test. The audio test needs no file: it makes its WAV
 * data in memory, and it is skipped if no device could be opened.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio_device.h"
#include "engine/audio_source.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/sprite_atlas.h"
#include "engine/text_case.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("lorvane_draw_" + std::to_string(::getpid()));
    // The folders have to exist before the writes below, as opening an output stream does not
    // create them.
    fs::create_directories(dir_ / "Sprites" / "Icons");
    Write("Sprites/Button.svg", Svg(120, 60));
    Write("Sprites/Button.sprite.json", R"({"border": [20, 10, 20, 10]})");
    Write("Sprites/Icons/gem.svg", Svg(64, 64));
    // The second entry points outside the atlas folder on purpose; the atlas test expects it to be
    // left out.
    Write("Sprites/Icons/index.json",
          R"({"sprites": {"gem": {"file": "gem.svg", "border": [4, 4, 4, 4]}, "bad": {"file": "../escape.svg"}}})");
    previousRoot_ = Resources::Root();
    Resources::SetRoot(dir_);
  }
  void TearDown() override {
    Resources::SetRoot(previousRoot_);
    fs::remove_all(dir_);
  }
  static std::string Svg(int w, int h) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\"><rect width=\"100%\" height=\"100%\" fill=\"#5B4BDB\"/></svg>";
  }
  void Write(const std::string& rel, const std::string& text) {
    std::ofstream(dir_ / rel, std::ios::binary) << text;
  }
  fs::path dir_;
  fs::path previousRoot_;
};

// A short 16-bit mono tone as a WAV file.
std::vector<unsigned char> Wav(int samples) {
  std::vector<unsigned char> b;
  // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the data
  // chunk's tag and size. Each sample adds two.
  b.reserve(44 + static_cast<std::size_t>(samples) * 2);
  auto u32 = [&](std::uint32_t v) {
    // WAV numbers are stored low byte first, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i]));
  };
  tag("RIFF");
  // This size counts what follows it, so it is the 44 header bytes less the first 8, plus the
  // samples.
  u32(36 + samples * 2);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  // The format fields are PCM, one channel, 22050 samples per second, 22050 * 2 = 44100 bytes per
  // second, 2 bytes per sample frame and 16 bits per sample. They depend on each other, so a new
  // rate or width means changing several.
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  tag("data");
  u32(samples * 2);
  // A square wave with a period of 50 samples, 22050 / 50 = 441 Hz. The cast keeps the two's
  // complement bits of the negative half.
  for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50 < 25) ? 8000 : -8000));
  return b;
}
}  // namespace

TEST_F(AssetsTest, SpritesLoadWithTheirMetadataAndAreShared) {
  auto button = Resources::Load<Sprite>("Sprites/Button");
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->isVector());
  EXPECT_EQ(button->size(), (Vector2{120, 60}));
  EXPECT_EQ(button->border(), (SpriteBorder{20, 10, 20, 10}));
  // The pointers are compared, so a second load has to return the same object and not an equal
  // one.
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Button"), button);
  auto gem = Resources::Load<Sprite>("Sprites/Icons/gem");
  ASSERT_TRUE(gem);
  // No side file is written for gem, so this border can only come from the folder's index.json.
  EXPECT_EQ(gem->border(), (SpriteBorder{4, 4, 4, 4}));
  EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Missing"));
  EXPECT_FALSE(Resources::Load<Sprite>("../etc/passwd"));
}

TEST_F(AssetsTest, AtlasIndexNamesItsSpritesAndRefusesEscapes) {
  auto atlas = Resources::Load<SpriteAtlas>("Sprites/Icons");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->names(), (std::vector<std::string>{"gem"}));
  std::shared_ptr<Sprite> gem;
  EXPECT_TRUE(atlas->TryGetSprite("gem", gem));
  EXPECT_EQ(gem, Resources::Load<Sprite>("Sprites/Icons/gem"));
  EXPECT_FALSE(atlas->TryGetSprite("bad", gem));
  // The pointer held the gem from the lookup before, so a failed lookup has to clear it.
  EXPECT_FALSE(gem);
  EXPECT_FALSE(Resources::Load<SpriteAtlas>("Sprites"));  // no index there
}

TEST_F(AssetsTest, BrokenSpriteFilesFailCleanly) {
  Write("Sprites/Broken.svg", "<svg this is not");
  Write("Sprites/Broken2.png", "not a png");
  EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Broken"));
  EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Broken2"));
}

TEST(AudioTest, PlaysThroughTheDummyDeviceAndStops) {
  ASSERT_EQ(SDL_Init(0), 0);
  auto node = Node::Create("Sfx");
  auto& src = node->AddComponent<AudioSource>();
  src.Play();  // no clip: nothing happens
  EXPECT_FALSE(src.isPlaying());
  // 44100 samples at 22050 per second last two seconds.
  src.SetClip(AudioClip::FromBytes(Wav(22050 * 2), "tone"));
  src.SetLoop(true);
  src.Play();
  // Asked only after Play has been called with a usable clip; a machine without sound skips the
  // rest.
  if (!AudioDevice::IsOpen()) GTEST_SKIP() << "no audio device here";
  EXPECT_TRUE(src.isPlaying());
  src.SetEnabled(false);  // disabling stops it
  EXPECT_FALSE(src.isPlaying());
  auto broken = AudioClip::FromBytes({1, 2, 3}, "broken");
  src.SetEnabled(true);
  src.SetClip(broken);
  src.Play();
  EXPECT_FALSE(src.isPlaying());
  // Nothing is expected of this call except that it returns without trouble for a clip that cannot
  // be decoded.
  src.PlayOneShot(broken);
  AudioDevice::Close();
}

TEST(TextCaseTest, FollowsTheLanguage) {
  // Turkish pairs i with İ and ı with I, so the same word gives different capitals in tr and en.
  EXPECT_EQ(TextCase::ToUpper("istanbul", "tr"), "İSTANBUL");
  EXPECT_EQ(TextCase::ToUpper("istanbul", "en"), "ISTANBUL");
  EXPECT_EQ(TextCase::ToLower("DİYARBAKIR", "tr"), "diyarbakır");
  // The result can be longer than the input, as ß becomes two letters.
  EXPECT_EQ(TextCase::ToUpper("straße", "de"), "STRASSE");
  EXPECT_EQ(TextCase::ToTitle("hello wide world"), "Hello Wide World");
  EXPECT_EQ(TextCase::ToUpper("привет"), "ПРИВЕТ");
}
