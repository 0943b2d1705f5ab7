/*
 * Uninstalls a destroyed service, unless another has since been installed.
 */
#include "services/audio/audio_service.h"

namespace Lorvane::Audio {

AudioService::~AudioService() {
  if (current_ == this) current_ = nullptr;
}

}  // namespace Lorvane::Audio
