#pragma once

namespace core {

// The indices that engine::SceneManager loads.
enum class Scene { Boot, WorldMap, Level, DailyChallenge, PathMap, Test };

}  // namespace core
