/*
 * Defines the members that need the controllers' full types, which the header only declares.
 */
#include "frame/system_manager.h"

#include "frame/application_controller.h"
#include "frame/event_controller.h"

namespace Lorvane {

SystemManager::~SystemManager() {
  // Destroying a registry that is not installed leaves the current one in place.
  if (current_ == this) current_ = nullptr;
}

GameFramework::ApplicationController* SystemManager::Application() {
  return GameFramework::ApplicationController::Instance();
}

Event::EventController* SystemManager::EventQueue() { return Event::EventController::Instance(); }

}  // namespace Lorvane
