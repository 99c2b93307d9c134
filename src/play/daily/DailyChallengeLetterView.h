#pragma once

#include "play/level/LetterView.h"

namespace play {

// A cell of the daily challenge, whose colours are the same every day.
class DailyChallengeLetterView : public play::LetterView {
    Q_OBJECT
    QML_ELEMENT

public:
    using LetterView::LetterView;

protected:
    engine::Color OpenColor() const override { return Qt::blue; }
    engine::Color ClosedColor() const override { return Qt::white; }
};

}  // namespace play
