/*
 * Runs a chase over the crossword: a bird sits on a cell, and opening a word through that cell
 * sends it flying to the progress target. Each level that is laid out gets a new route, which
 * supplies the first perch and then the next after each catch. The bird's cell and its pointer are
 * set together and given up together, and the cell being empty is what tells the handlers that no
 * bird can be caught.
 */
#include "play/daily/SequenceOpenTargetManager.h"

namespace play {
namespace {

constexpr engine::Seconds kFlightTime{1.5};
constexpr int kAsidePhase = 1;

}  // namespace

void Bird::StepAside() {
    _animator->SetPhase(kAsidePhase);
}

engine::Task<> Bird::MoveToTarget(engine::Node* target) {
    // Reparenting comes first: the position is then relative to the target, so its sign gives the
    // side to face and a move to zero ends on the target.
    SetParent(*target);
    // The picture looks to the right.
    SetStretch({LocalPosition().x > 0 ? -1.0 : 1.0, 1});
    _animator->SetFlag(true);
    co_await Animate(*this).LocalMove({}, kFlightTime);
    Destroy();
}

void SequenceOpenTargetManager::Awake() {
    _crosswordManager->OnCompleteInitLevel().Subscribe(Life(), [this] { OnLevelInited(); });
    _crosswordManager->OnProgress().Subscribe(Life(), [this] { UncoverLetter(); });
}

void SequenceOpenTargetManager::OnLevelInited() {
    if (!_crosswordManager->HasLevel()) {
        return;
    }
    core::LevelData& level = _crosswordManager->CurrentLevelData();
    CreateBird(_route.emplace(level).FirstPerch());
    for (core::WordData& word : level.words) {
        word.WordIsOpened(Life(), [this](const core::WordData& openedWord) { WordOpened(openedWord); });
    }
}

void SequenceOpenTargetManager::CreateBird(core::LetterPositionData cell) {
    _birdCell = cell;
    _currBird = &Instantiate<Bird>(_birdPrefab, _crosswordPanelController->CellAt(cell));
}

void SequenceOpenTargetManager::WordOpened(const core::WordData& openedWord) {
    if (!_birdCell || !openedWord.Covers(*_birdCell)) {
        return;
    }
    // The catch in hand is not counted until UpdateSequence below, hence the + 1: with 4 of 5
    // caught, 4 + 1 >= 5 makes this the last, and no further perch is asked for.
    const bool isLastCatch = _progressController->CurrentSequenceCount() + 1 >= _progressController->MaxSequenceCount();
    const auto nextPerch = isLastCatch ? std::nullopt : _route->NextPerch();
    // A bird that has nowhere to go stays, and is not caught.
    if (!isLastCatch && !nextPerch) {
        return;
    }
    _birdCell.reset();
    // The pointer is dropped before the flight, because the bird destroys itself on arrival.
    std::exchange(_currBird, nullptr)->MoveToTarget(&_progressController->GetTargetToBirdMove());
    if (nextPerch) {
        CreateBird(*nextPerch);
    }
    _progressController->UpdateSequence(openedWord);
}

void SequenceOpenTargetManager::UncoverLetter() {
    // The letter under a bird can open without its word being complete, and then the bird stays
    // catchable but moves off the letter.
    if (_birdCell && !_route->IsClosed(*_birdCell)) {
        _currBird->StepAside();
    }
}

}  // namespace play
