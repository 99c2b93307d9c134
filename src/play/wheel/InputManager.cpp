#include "play/wheel/InputManager.h"

#include "core/Money.h"
#include "core/player/BookedPrizes.h"
#include "core/player/WordPoints.h"
#include "play/tutorial/TutorialController.h"

namespace play {
namespace {

// The two answers are credited without the screen. Only showing the points needs it.
using ShowPoints = std::function<void(int gpToAdd)>;

// A word that is not accepted is answered with a balance of zero. A balance that comes after another answer has moved
// the points may be older than what is shown, so it is read anew.
void CheckBonusWordServerCallback(core::Client& client, core::PlayerController& player, int shown,
                                  const geniusPoints::ResponseCheck& data, const ShowPoints& show) {
    if (data.balancegp() > 0) {
        show(core::SaturatingSubtract(data.balancegp(), player.GetGPValue()));
        if (player.GetGPValue() == shown) {
            player.SetGPValue(data.balancegp());
        } else {
            core::ReloadBalances(client, player);
        }
    }
}

}  // namespace

void InputManager::Awake() {
    _onAddedBonusWord.Subscribe(Life(),
                                [this](const std::string& word) { _bonusWordAnimation->ListenBonusWord(word); });
}

// The points fly when they are booked, and only as many as the backend granted.
void InputManager::OnNewWord(const std::string& word, int letterCount, bool isLast) {
    const auto show = Life().Guard([this](int gpToAdd) { GpAnimation(gpToAdd); });
    Services().Resolve<core::WordPoints>().Report(word, CurrentLevel(), isLast, letterCount, show);
}

void InputManager::OnRepeatedWord(const std::string& word) {
    if (!Services().Resolve<TutorialController>().IsTutorialActive()) {
        BaseInputManager::OnRepeatedWord(word);
    }
}

// The gateway drops a word that is too short to be a bonus word.
void InputManager::OnOtherWord(const std::string& word) {
    const auto show = Life().Guard([this, word](int gpToAdd) {
        _onAddedBonusWord.Raise(word);
        GpAnimation(gpToAdd);
    });
    const auto credit = [show, &client = *_client, &player = *_player,
                         shown = _player->GetGPValue()](const geniusPoints::ResponseCheck& answer) {
        CheckBonusWordServerCallback(client, player, shown, answer, show);
    };
    // The word may have been paid for although the answer is lost; the points on screen follow the books.
    const auto reload = [&client = *_client, &player = *_player] { core::ReloadBalances(client, player); };
    _client->CheckWord(_player->Life(), word, CurrentLevel(), credit, reload);
}

void InputManager::GpAnimation(int gpToAdd) const {
    if (gpToAdd > 0) {
        Signals().Fire(core::GpFlyAnimationSignal{.CountBrains = gpToAdd});
    }
}

}  // namespace play
