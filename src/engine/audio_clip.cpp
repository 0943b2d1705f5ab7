/*
 * Holds a sound's file bytes and decodes them on demand into a mixer chunk. The chunk is tied to
 * one opening of the audio device through its generation number, so the source bytes are kept for
 * decoding again after the device reopens.
 */
#include "engine/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>

#include "engine/audio_device.h"
#include "engine/debug.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::vector<unsigned char> bytes, std::string name) {
  // The constructor is private, which rules out make_shared.
  auto c = std::shared_ptr<AudioClip>(new AudioClip());
  c->bytes_ = std::move(bytes);
  c->name_ = std::move(name);
  return c;
}

AudioClip::~AudioClip() {
  // Frees the chunk only while the device opening it was decoded for is still current.
  if (chunk_ && AudioDevice::IsOpen() && deviceGeneration_ == AudioDevice::generation()) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::chunk() {
  if (!AudioDevice::IsOpen()) return nullptr;
  if (chunk_ && deviceGeneration_ == AudioDevice::generation()) return chunk_;
  // Decoded for a device that was closed since: the mixer freed nothing, but
  // the sample format may differ now, so decode again.
  chunk_ = nullptr;
  // A failure is remembered across device reopenings, so bad data is logged once and not decoded
  // again.
  if (failed_) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  // The 1 makes the mixer close the stream itself, even when decoding fails.
  chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk_) {
    failed_ = true;
    Debug::LogError("Sound '" + name_ + "' cannot be decoded: " + Mix_GetError());
    return nullptr;
  }
  deviceGeneration_ = AudioDevice::generation();
  return chunk_;
}

const std::vector<std::string>& ResourceTraits<AudioClip>::Extensions() {
  static const std::vector<std::string> kExt = {".wav", ".ogg", ".mp3"};
  return kExt;
}

std::shared_ptr<AudioClip> ResourceTraits<AudioClip>::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name drops folder and extension: click.wav becomes click.
  return AudioClip::FromBytes(std::move(bytes), file.stem().string());
}

}  // namespace Engine
