/*
 * Builds a square grid of cells for a level, keeps it fitted to the panel's size and passes state
 * changes on to the cells. InitLevel replaces the old rows, fits the new ones and then fills in
 * the letters, while a later change of size runs FitCells alone. Cells are looked up in _rows by
 * row, then column, so the rows must exist before CellAt is used.
 */
#include "play/level/CrosswordPanelController.h"

namespace play {
namespace {

constexpr engine::Seconds kStagger{0.05};

}  // namespace

void CrosswordPanelController::Awake() {
    Signals().Subscribe<core::SelectWordSignal>(Life(), [this](const auto& signal) { OnSelectWord(signal); });
}

void CrosswordPanelController::geometryChange(const QRectF& now, const QRectF& before) {
    Component::geometryChange(now, before);
    FitCells();
}

void CrosswordPanelController::InitLevel(const core::LevelData& data, int maxRows, int maxColumns) {
    ClearPanel();
    // Turns the largest indexes into counts: 4 for rows and 6 for columns give 5 used rows, 7 used
    // columns and a grid of 7 by 7.
    _usedRows = maxRows + 1;
    _usedColumns = maxColumns + 1;
    const int side = std::max(_usedRows, _usedColumns);
    for (int row = 0; row < side; ++row) {
        AddRow(side);
    }
    FitCells();

    for (const core::WordData& word : data.words) {
        for (const core::LetterModelData& letter : word.letters) {
            CellAt(letter.Position()).Init(letter, *_boosterData);
        }
    }
}

void CrosswordPanelController::ClearPanel() {
    // Comes before the rows go, because ChangeInTurn is started with this lifetime: a word still
    // being changed must not carry on into the next level's cells.
    _grid.Renew();
    std::ranges::for_each(std::exchange(_rows, {}), &CrosswordRowController::Destroy);
}

void CrosswordPanelController::UpdateWordState(const core::WordData& wordData, core::LetterState state) {
    ChangeInTurn(_grid, wordData.letters, state);
}

LetterController& CrosswordPanelController::CellAt(core::LetterPositionData cell) const {
    return *_rows.at(cell.row)->Letters().at(cell.column);
}

void CrosswordPanelController::AddRow(int cellCount) {
    auto& row = Instantiate<CrosswordRowController>(_rowTemplate, *this);
    for (int column = 0; column < cellCount; ++column) {
        row.AddLetter(Instantiate<LetterController>(_cellTemplate, row));
    }
    _rows.push_back(&row);
}

void CrosswordPanelController::FitCells() {
    // The tightest limit wins, rounded down to whole units. A panel of 700 by 500 with 7 columns,
    // 5 rows and a largest cell of 90 gets a pitch of 90, and its used part starts at (35, 25),
    // which centres it.
    const double pitch = std::floor(std::min({width() / _usedColumns, height() / _usedRows, _largestCell}));
    QPointF corner((width() - pitch * _usedColumns) / 2, (height() - pitch * _usedRows) / 2);
    for (CrosswordRowController* row : _rows) {
        row->setPosition(corner);
        corner.ry() += pitch;
        for (int column = 0; LetterController * cell : row->Letters()) {
            cell->setX(pitch * column++);
            cell->setSize({pitch, pitch});
        }
    }
}

engine::Task<> CrosswordPanelController::ChangeInTurn(engine::LifetimeRef /*grid*/,
                                                      std::vector<core::LetterModelData> letters,
                                                      core::LetterState state) {
    const auto isInside = [this](int index) { return index >= 0 && index < std::ssize(_rows); };
    for (const core::LetterModelData& letter : letters) {
        if (isInside(letter.row) && isInside(letter.column)) {
            CellAt(letter.Position()).ChangeState(state);
        }
        co_await engine::Delay(kStagger);
    }
}

void CrosswordPanelController::OnSelectWord(const core::SelectWordSignal& signal) const {
    for (const core::LetterPositionData cell : signal.selectedCeils) {
        CellAt(cell).ActivateSelectAnimation();
    }
}

}  // namespace play
