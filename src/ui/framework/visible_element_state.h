#pragma once
// Hid -> Showing -> Shown -> Hiding -> Hid; Destroy follows the Hid of a
// hide that was asked for by Destroy.
namespace GameFramework::UI {

enum class VisibleElementState { Hid = 0, Showing = 1, Shown = 2, Hiding = 3, Destroy = 4 };

}  // namespace GameFramework::UI
