/*
 * Fills in the payout forms and scratches cards by dragging. ScratchCard takes the three rows in
 * turn, and each waits until the card can be tapped.
 */
#include "support/game/GameDriver.h"

namespace test {

void GameDriver::EnterAmount(const std::string& amount) {
    Type("amount", amount);
    Tap("confirm");
}

void GameDriver::EnterEmail(const std::string& address) {
    Type("confirmEmail/email", address);
    Type("confirmEmail/emailAgain", address);
}

void GameDriver::ScratchRow(int row) {
    constexpr int kColumns = 3;
    // The close button comes last, once the card is at rest.
    WaitUntil([this] { return CanTap("scratch/close") && CanTap("scratch/foil"); }, "a scratch card");
    const std::vector<QQuickItem*> cells = FindAll("scratch/cell");
    // Cells are counted row by row: row 1 is dragged from cell 3 to cell 5.
    PressAt(PositionOf(*cells.at(row * kColumns)));
    MoveTo(PositionOf(*cells.at(row * kColumns + kColumns - 1)));
    Release();
}

void GameDriver::ScratchCard() {
    for (const int row : {0, 1, 2}) {
        ScratchRow(row);
    }
}

}  // namespace test
