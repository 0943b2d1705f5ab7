#pragma once
// A sound (WAV, OGG, MP3) kept as its file bytes and decoded for the mixer
// the first time it plays on an open device. Without a device it stays bytes
// and every play is silent.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources.h"

struct Mix_Chunk;

namespace Engine {

class AudioClip {
 public:
  static std::shared_ptr<AudioClip> FromBytes(std::vector<unsigned char> bytes, std::string name);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // The decoded sound; null when no device is open or the bytes are not a sound.
  Mix_Chunk* chunk();

 private:
  AudioClip() = default;
  std::string name_;
  std::vector<unsigned char> bytes_;
  Mix_Chunk* chunk_ = nullptr;
  bool failed_ = false;
  unsigned deviceGeneration_ = 0;
};

template <>
struct ResourceTraits<AudioClip> {
  static const std::vector<std::string>& Extensions();
  static std::shared_ptr<AudioClip> Read(const std::filesystem::path& file);
};

}  // namespace Engine
