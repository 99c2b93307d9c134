#pragma once

// What game code is written against. The floors above have it precompiled.

#include <chrono>

#include "engine/base/Container.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Observable.h"
#include "engine/base/Task.h"
#include "engine/input/Input.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Polyline.h"

// Durations are written as 0.5s and 400ms throughout the game.
using namespace std::chrono_literals;
