#pragma once

#include "engine/storage/Preferences.h"

// Measures, for the log, how long the change from one screen to the next takes.
namespace core {

// When a screen is left.
void StartSceneStopwatch(engine::Preferences& preferences);
// When a screen has started. Without a readable starting time it writes nothing.
void LogSceneStopwatch(const engine::Preferences& preferences);

}  // namespace core
