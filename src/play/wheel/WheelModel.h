#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Observable.h"

namespace play {

// The wheel's letters, and those of them that the finger has picked so far.
struct WheelModel {
    void AddPosition(engine::Vec2 pos) {
        if (!LettersCoordinates.Contains(pos)) {
            LettersCoordinates.Add(pos);
        }
    }

    void RemoveLastLetter() {
        InputedLetters.RemoveLast();
        LettersCoordinates.RemoveLast();
    }

    engine::Observable<std::vector<std::string>> Letters;
    engine::ObservableList<std::string> InputedLetters;
    engine::ObservableList<engine::Vec2> LettersCoordinates;
    // Where the finger last left a picked letter.
    engine::Observable<engine::Vec2> exitPosition;
    // Notifies whenever a letter finds the finger on it.
    engine::Observable<bool> IsSelected;

    // The finger was lifted.
    engine::Event<> OnCheckItemUp;
    // The finger has come to the letter at this place, which may take the last one back.
    engine::Event<engine::Vec2> OnCheckRemoveLetter;
};

}  // namespace play
