/*
 * Ties the model of a grid cell to the view that draws it, and collects cells into rows. Init
 * makes the model and gives the view a reference to it. From then on a state change goes to the
 * model alone, and the view hears of it through its subscription.
 */
#pragma once

#include <optional>
#include <vector>

#include "play/level/LetterView.h"

namespace play {

// One cell of the grid. It has no model while it belongs to no word.
class LetterController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::LetterView* view MEMBER _view REQUIRED)

public:
    using Component::Component;

    // The model lives inside the optional and the view keeps its address, so this component must
    // not drop the model while the view still draws from it.
    void Init(const core::LetterModelData& data, const BoosterEffectsData& boosterData) {
        _view->Init(_model.emplace(data), {}, boosterData);
    }

    // A cell that belongs to no word ignores the change.
    void ChangeState(core::LetterState state) {
        if (_model) {
            _model->ChangeState(state);
        }
    }

    // The view goes straight to EMPTY without asking the model, so this works although the model
    // is gone by then.
    void Reset() {
        _model.reset();
        _view->Reset();
    }

    bool IsEmpty() const { return _view->IsEmpty(); }
    void ActivateSelectAnimation() { _view->ActivateSelectAnimation(); }
    void ActivateClickResponse() { _view->ActivateClickResponse(); }
    void ActivateWinAnimation(bool active) { _view->ActiveWinAnimation(active); }

private:
    LetterView* _view = nullptr;
    std::optional<LetterModel> _model;
};

class CrosswordRowController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    // By column.
    const std::vector<LetterController*>& Letters() const { return _rowLetters; }
    // Keeps a pointer, not the cell itself. Cells must be added from left to right, because the
    // index serves as the column.
    void AddLetter(LetterController& letter) { _rowLetters.push_back(&letter); }

private:
    std::vector<LetterController*> _rowLetters;
};

}  // namespace play
