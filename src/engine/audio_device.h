#pragma once
// The mixer behind every AudioSource: opened on first use, and when it
// cannot open (no sound card, a headless machine) the game goes on silently.
namespace Engine {

class AudioDevice {
 public:
  // Opens the mixer once; true when sound can play. A failure is logged once.
  static bool Ensure();
  static bool IsOpen() { return open_; }
  // Closes the mixer (shutdown, tests); decoded clips decode again on the next open.
  static void Close();
  // Bumped on each open, so clips know their decoded data belongs to an old device.
  static unsigned generation() { return generation_; }
  // Volume of every sound, 0..1.
  static float masterVolume() { return masterVolume_; }
  static void SetMasterVolume(float v);

 private:
  static inline bool open_ = false;
  static inline bool tried_ = false;
  static inline unsigned generation_ = 0;
  static inline float masterVolume_ = 1;
};

}  // namespace Engine
