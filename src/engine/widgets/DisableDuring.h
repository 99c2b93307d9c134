#pragma once

#include "engine/base/Task.h"
#include "engine/input/PointerArea.h"

namespace engine {

// Keeps a button from a second tap until the work of the first has ended, well or badly. A failure is logged.
Task<> DisableDuring(PointerArea& button, Task<> work);

}  // namespace engine
