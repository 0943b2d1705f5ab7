#pragma once
namespace GameFramework::UI::View {

// Cover hides every view below it while it is shown; Float shows over the
// views below, which stay visible.
enum class ViewElementType { Cover = 0, Float = 1 };

}  // namespace GameFramework::UI::View
