#include "play/wheel/InputManager.h"

#include "core/Money.h"
#include "play/tutorial/TutorialController.h"

namespace play {
namespace {

// The two answers are credited without the screen. Only showing the points needs it.
using ShowPoints = std::function<void(int gpToAdd)>;

void OnCheckedWordOnServerCallback(core::PlayerController& player, int gpToAdd, const ShowPoints& show) {
    show(gpToAdd);
    player.ChangeGP(gpToAdd, core::TypeBalance::PER_LEVEL);
}

// A word that is not accepted is answered with a balance of zero.
void CheckBonusWordServerCallback(core::PlayerController& player, const geniusPoints::ResponseCheck& data,
                                  const ShowPoints& show) {
    if (data.balancegp() > 0) {
        show(core::SaturatingSubtract(data.balancegp(), player.GetGPValue()));
        player.SetGPValue(data.balancegp());
    }
}

}  // namespace

void InputManager::Awake() {
    _onAddedBonusWord.Subscribe(Life(),
                                [this](const std::string& word) { _bonusWordAnimation->ListenBonusWord(word); });
}

void InputManager::OnNewWord(const std::string& word, int letterCount, bool isLast) {
    const auto show = Life().Guard([this](int gpToAdd) { GpAnimation(gpToAdd); });
    const auto credit = [show, letterCount, &player = *_player](const geniusPoints::ResponseCheckMain& answer) {
        OnCheckedWordOnServerCallback(player, core::SaturatingMultiply(letterCount, answer.gp_per_letter()), show);
    };
    _client->CheckMainWord(_player->Life(), word, CurrentLevel(), isLast, credit);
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
    const auto credit = [show, &player = *_player](const geniusPoints::ResponseCheck& answer) {
        CheckBonusWordServerCallback(player, answer, show);
    };
    _client->CheckWord(_player->Life(), word, CurrentLevel(), credit);
}

void InputManager::GpAnimation(int gpToAdd) const {
    if (gpToAdd > 0) {
        Signals().Fire(core::GpFlyAnimationSignal{.CountBrains = gpToAdd});
    }
}

}  // namespace play
