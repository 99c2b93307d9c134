#pragma once

#include "engine/base/Container.h"

namespace core {

// Makes and starts the run-wide managers of audio, ads, the offerwall, purchases, push and the first session. The
// container must hold the Device, the AudioMixer, the outside services, the Client and the PlayerController.
void InstallServiceManagers(engine::Container& container);

}  // namespace core
