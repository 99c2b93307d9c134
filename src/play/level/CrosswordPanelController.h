#pragma once

#include <vector>

#include "core/levels/LevelData.h"
#include "core/signals/Signals.h"
#include "play/level/LetterController.h"

namespace play {

// Marks the part of a play screen that holds the grid.
class CrosswordPanelView : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
};

// The grid of cells. It is square, but only the rows and columns that the level uses are given room.
class CrosswordPanelController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* row MEMBER _rowTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* cell MEMBER _cellTemplate REQUIRED)
    Q_PROPERTY(play::BoosterEffectsData* boosterData MEMBER _boosterData REQUIRED)
    Q_PROPERTY(double largestCell MEMBER _largestCell REQUIRED)

public:
    using Component::Component;

    // Takes the largest index, not the number, of rows and of columns.
    void InitLevel(const core::LevelData& data, int maxRows, int maxColumns);
    void ClearPanel();

    // One cell after another.
    void UpdateWordState(const core::WordData& wordData, core::LetterState state);
    void OnSelectTargetLetter(core::LetterPositionData data) const { CellAt(data).ActivateClickResponse(); }

    const std::vector<CrosswordRowController*>& Rows() const { return _rows; }
    // Throws std::out_of_range for a cell outside the grid.
    LetterController& CellAt(core::LetterPositionData cell) const;

protected:
    void Awake() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void AddRow(int cellCount);
    void FitCells();
    engine::Task<> ChangeInTurn(engine::LifetimeRef grid, std::vector<core::LetterModelData> letters,
                                core::LetterState state);
    void OnSelectWord(const core::SelectWordSignal& signal) const;

    QQmlComponent* _rowTemplate = nullptr;
    QQmlComponent* _cellTemplate = nullptr;
    BoosterEffectsData* _boosterData = nullptr;
    double _largestCell = 0;
    std::vector<CrosswordRowController*> _rows;
    int _usedRows = 1;
    int _usedColumns = 1;
    engine::Lifetime _grid{Life()};
};

}  // namespace play
