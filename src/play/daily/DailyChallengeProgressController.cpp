/*
 * Turns catches into steps of the bar and reached trophies, and these into tier progress. Once the
 * level is laid out, its word count sizes the model, and the view sets a trophy at each threshold.
 * At the end, the reached trophies go to the tiers, lowest threshold first.
 */
#include "play/daily/DailyChallengeProgressController.h"

#include "play/daily/TierPayout.h"

namespace play {

void DailyChallengeProgressView::Init(const DailyChallengeProgressModel& model, ChallengeDay day) {
    _slider->SetMaximum(model.wordsAmount);
    _slider->SetValue(model.sequenceCounter);
    for (int rank = 0; const int threshold : model.trophies) {
        auto& trophy = Instantiate<Trophy>(_trophyPrefab, *this);
        trophy.Init(threshold, rank++, day);
        // Positions count from the bar's middle: at width 300 with 10 words, the trophy for 3
        // catches stands at 300 / 10 * 3 - 150 = -60.
        trophy.SetLocalPosition({width() / model.wordsAmount * threshold - width() / 2, trophy.LocalPosition().y});
        _trophies.emplace(threshold, &trophy);
    }
}

void DailyChallengeProgressView::CheckTorpies(int value, const core::WordData& openedWord) {
    _slider->SetValue(value);
    // Only an exact match reaches a trophy, so the value must rise by one at a time; a jump from 2
    // to 4 would pass over a threshold of 3.
    if (const auto found = _trophies.find(value); found != _trophies.end()) {
        found->second->ReachTrophy(openedWord.IsSavedWord());
    }
}

void DailyChallengeProgressController::Awake() {
    _crosswordManager->OnCompleteInitLevel().Subscribe(Life(), [this] { OnLevelInited(); });
}

void DailyChallengeProgressController::UpdateSequence(const core::WordData& openedWord) {
    _view->CheckTorpies(++_model.sequenceCounter, openedWord);
}

engine::Task<> DailyChallengeProgressController::LevelComplited() {
    _dailyChallenge->ActiveGrafics(true);
    _dailyChallenge->ShowNext();
    for (const auto& [threshold, trophy] : _view->Trophies()) {
        if (!trophy->IsReached()) {
            continue;
        }
        // Asked anew for each trophy, after the previous one has been awaited, since that one may
        // have filled its tier.
        TierView* tier = _dailyChallenge->FirstUnfilledTier();
        if (!tier) {
            engine::Log::Info("[DailyChallenge] No tier is left for the trophy at {}", threshold);
            break;
        }
        co_await tier->AddTorphy(trophy);
    }
    // Without a tier to fill, or with trophies whose tier paid other than its table says, the books tell.
    Services().Resolve<TierPayout>().Settle();
}

void DailyChallengeProgressController::OnLevelInited() {
    if (!_crosswordManager->HasLevel()) {
        _dailyChallenge->ShowComeBackLater();
        return;
    }
    _model = DailyChallengeProgressModel(static_cast<int>(_crosswordManager->CurrentLevelData().words.size()));
    _view->Init(_model, _crosswordManager->Day());
}

}  // namespace play
