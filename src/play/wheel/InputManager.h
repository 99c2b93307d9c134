#pragma once

#include "hud/flights/BonusWordAnimationController.h"
#include "play/wheel/BaseInputManager.h"

namespace play {

// The level screen's word input. Level words and bonus words earn genius points, also if the screen has been left
// by the time the backend answers.
class InputManager : public play::BaseInputManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hud::BonusWordAnimationController* bonusWordAnimation MEMBER _bonusWordAnimation REQUIRED)

public:
    using BaseInputManager::BaseInputManager;

    const engine::Event<std::string>& OnAddedBonusWord() const { return _onAddedBonusWord; }

protected:
    void Awake() override;
    void OnNewWord(const std::string& word, int letterCount, bool isLast) override;
    void OnRepeatedWord(const std::string& word) override;
    void OnOtherWord(const std::string& word) override;

private:
    void GpAnimation(int gpToAdd) const;

    hud::BonusWordAnimationController* _bonusWordAnimation = nullptr;
    engine::Injected<core::PlayerController> _player{this};
    engine::Injected<core::Client> _client{this};
    engine::Event<std::string> _onAddedBonusWord;
};

}  // namespace play
