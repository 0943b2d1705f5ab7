#pragma once
// Registers every component and controller the templates may name: the
// engine's, localization's, the interface's and the screens'. Once per process.
namespace Lorvane::App {
void RegisterComponents();
}
