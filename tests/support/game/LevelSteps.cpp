/*
 * Plays the level scene as a player would: it seeds a returning guest, spells words by dragging
 * across the wheel, and reads the crossword back as text. Swipes begin with WaitForWheel, because
 * letters that are still moving would be missed. Swipe then lifts the finger and lets the game
 * settle, and SolveLevel repeats that for each word still closed.
 */
#include "play/level/BaseCrosswordManager.h"
#include "play/wheel/WheelView.h"
#include "support/game/GameDriver.h"

namespace test {
namespace {

constexpr int kLastTutorialStep = 5;

// Gives a space for an empty cell and "_" for a letter not yet shown, so CAT with its middle
// letter hidden reads "C_T".
std::string TextOfCell(play::LetterController& cell) {
    if (cell.IsEmpty()) {
        return " ";
    }
    const engine::Label& symbol = *engine::FindAll<play::LetterTile>(cell).front()->symbolTxt;
    return symbol.IsActive() ? symbol.Text() : "_";
}

}  // namespace

void GameDriver::ReturnToLevel(int level) {
    Backend().Seed([&](backend::Books& books) {
        // To return to level 5, four levels are booked as completed.
        books.levelsCompleted = level - 1;
        books.tutorialStep = kLastTutorialStep;
        books.today = std::chrono::floor<std::chrono::days>(Backend().Now());
        books.rewardCollectedToday = true;
    });
    ReturnAsGuest();
    WaitForWheel();
}

void GameDriver::WaitForWheel() {
    // A letter is ready once it lies within one unit of the place its controller gives for it and
    // its pointer area can be tapped.
    const auto isReady = [](QQuickItem* item) {
        const auto& letter = dynamic_cast<play::LetterItemController&>(*item);
        return engine::Distance(letter.LocalPosition(), letter.GetLocalPosition()) < 1 &&
               CanTap(*engine::FindAll<engine::PointerArea>(*item).front());
    };
    // IsShown comes first because all_of is true of an empty list, which would pass for a ready
    // wheel.
    WaitUntil([&] { return IsShown("wheelLetter") && std::ranges::all_of(FindAll("wheelLetter"), isReady); },
              "the wheel");
}

void GameDriver::SwipeWithoutLifting(const std::string& letters) {
    WaitForWheel();
    const play::WheelView& wheel = *engine::FindAll<play::WheelView>(Find("wheel")).front();
    const auto items = wheel.ItemsSpelling(letters);
    if (items.size() != letters.size()) {
        throw std::runtime_error(fmt::format("The wheel cannot spell {}", letters));
    }
    PressAt(items.front()->WorldPosition());
    for (std::size_t next = 1; next < items.size(); ++next) {
        // By way of the hub, so as to brush no other letter.
        MoveTo(wheel.WorldPosition());
        MoveTo(items[next]->WorldPosition());
    }
}

void GameDriver::Swipe(const std::string& word) {
    SwipeWithoutLifting(word);
    Release();
    Settle();
}

void GameDriver::SolveLevel() {
    WaitForWheel();
    auto& crossword = Service<play::BaseCrosswordManager>();
    // While a tutorial asks for one word the others are refused, so it may take a second round.
    for (int round = 0; round < 2; ++round) {
        for (const core::WordData& word : crossword.CurrentLevelData().words) {
            if (!word.IsOpened()) {
                Swipe(word.GetWord());
            }
        }
    }
    // Refused swipes go unnoticed in the rounds above, so the outcome is checked once here.
    if (!crossword.CheckCompleteLevel()) {
        throw std::runtime_error("The level has refused one of its words");
    }
}

std::vector<std::string> GameDriver::Grid() const {
    std::vector<std::string> lines;
    for (const play::CrosswordRowController* row : Service<play::CrosswordPanelController>().Rows()) {
        std::string line;
        for (play::LetterController* cell : row->Letters()) {
            line += TextOfCell(*cell);
        }
        // In a line of spaces only, nothing is found and npos + 1 wraps to 0, so the whole line is
        // erased and then left out. Rows without letters therefore do not count in the indices of
        // the result.
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

void GameDriver::TapCell(int row, int column) {
    TapAt(Service<play::CrosswordPanelController>().CellAt({row, column}).WorldPosition());
    Settle();
}

// The hold has to be in place before the tap, or the charge could be answered first. Returning
// means that the call has reached the backend and is still held there.
void GameDriver::TapLightBulbWithItsChargeHeld(bool booked) {
    if (booked) {
        _backend.HoldAnswer(rpc::kUpdateBalance);
    } else {
        _backend.Hold(rpc::kUpdateBalance);
    }
    Tap("lightBulb");
    if (!_backend.WaitForCalls(rpc::kUpdateBalance)) {
        throw std::runtime_error("The light bulb's charge never went");
    }
}

}  // namespace test
