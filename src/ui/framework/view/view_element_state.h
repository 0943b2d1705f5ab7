#pragma once
namespace GameFramework::UI::View {

// Active: the view is on top. Background: another view lies above it.
enum class ViewElementState { Active = 0, Background = 1 };

}  // namespace GameFramework::UI::View
