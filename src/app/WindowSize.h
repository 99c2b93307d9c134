#pragma once

#include <QScreen>

#include "engine/scene/Stage.h"

namespace app {

// A phone's shape, at most of the screen's height.
inline QSize FirstWindowSize(const QScreen& screen) {
    constexpr double kScreenShare = 0.9;
    const int height = qRound(screen.availableSize().height() * kScreenShare);
    return {qRound(height * engine::Stage::kWidth / engine::Stage::kHeight), height};
}

}  // namespace app
