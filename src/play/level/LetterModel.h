#pragma once

#include "core/levels/LetterModelData.h"
#include "engine/base/Observable.h"

namespace play {

// What one cell of the grid holds.
class LetterModel {
public:
    explicit LetterModel(const core::LetterModelData& data)
        : _state(data.state), _symbol(data.Text()), _position(data.Position()) {}

    const engine::Observable<core::LetterState>& State() const { return _state; }
    // Notifies also of a state that the cell is in already: a crossing word makes its letter shine again.
    void ChangeState(core::LetterState newState) { _state.SetAndNotify(newState); }

    const std::string& Symbol() const { return _symbol; }
    core::LetterPositionData Position() const { return _position; }

private:
    engine::Observable<core::LetterState> _state;
    std::string _symbol;
    core::LetterPositionData _position;
};

}  // namespace play
