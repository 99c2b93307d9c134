/*
 * Finds a scene by the position of its name, so "WorldMap" at index 1 becomes Scene::WorldMap; an
 * unknown name gives nullopt, and case matters.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/Scene.h"

namespace core {

// In the order of Scene.
inline constexpr auto kSceneNames =
    std::to_array<std::string_view>({"Boot", "WorldMap", "Level", "DailyChallenge", "PathMap", "Test"});

inline std::optional<Scene> SceneNamed(std::string_view name) {
    const auto* found = std::ranges::find(kSceneNames, name);
    return found == kSceneNames.end() ? std::nullopt : std::optional(static_cast<Scene>(found - kSceneNames.begin()));
}

}  // namespace core
