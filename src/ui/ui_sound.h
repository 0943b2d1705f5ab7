#pragma once
// The sounds the interface itself plays; the audio service maps them onto
// its clips.
namespace Lorvane::UI {

enum class UISound { ButtonClick = 0, ViewEnter = 1, ViewQuit = 2 };

}  // namespace Lorvane::UI
