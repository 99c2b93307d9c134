/*
 * Colours an open or closed cell by asking the background settings for the colour that belongs to
 * the crossword's current level.
 */
#pragma once

#include "core/settings/BackgroundSettings.h"
#include "play/level/CrosswordManager.h"
#include "play/level/LetterView.h"

namespace play {

// A cell of the level screen, in the colours of its level.
class GameLetterView : public play::LetterView {
    Q_OBJECT
    QML_ELEMENT

public:
    using LetterView::LetterView;

protected:
    engine::Color OpenColor() const override { return _backgroundSettings->GetCeilColorForLevel(Level()); }
    engine::Color ClosedColor() const override { return _backgroundSettings->GetClosedCeilColorForLevel(Level()); }

private:
    // Read from the crossword manager at each call and not stored, so a colour asked for after the
    // move to the next level is that level's.
    int Level() const { return _crosswordManager->CurrentLevel(); }

    engine::Injected<core::BackgroundSettings> _backgroundSettings{this};
    engine::Injected<CrosswordManager> _crosswordManager{this};
};

}  // namespace play
