#include "play/wheel/InputManager.h"

#include "play/tutorial/TutorialController.h"

namespace play {

void InputManager::Awake() {
    _onAddedBonusWord.Subscribe(Life(),
                                [this](const std::string& word) { _bonusWordAnimation->ListenBonusWord(word); });
}

void InputManager::OnNewWord(const std::string& word, int letterCount, bool isLast) {
    const auto show = Life().Guard([this](int gpToAdd) { GpAnimation(gpToAdd); });
    const auto credit = [show, letterCount, &player = *_player](const geniusPoints::ResponseCheckMain& answer) {
        const int gpToAdd = letterCount * answer.gp_per_letter();
        show(gpToAdd);
        player.ChangeGP(gpToAdd, core::TypeBalance::PER_LEVEL);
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
        if (answer.balancegp() > 0) {
            show(answer.balancegp() - player.GetGPValue());
            player.SetGPValue(answer.balancegp());
        }
    };
    _client->CheckWord(_player->Life(), word, CurrentLevel(), credit);
}

void InputManager::GpAnimation(int gpToAdd) const {
    if (gpToAdd > 0) {
        Signals().Fire(core::GpFlyAnimationSignal{.CountBrains = gpToAdd});
    }
}

}  // namespace play
