#pragma once

#include "core/gateway/Client.h"
#include "engine/Engine.h"

namespace play {

// The buttons to the left of the wheel: the shuffle and, on a screen that has them, the bonus words.
class LeftButtonsPanelView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* changeOrderLettersButton MEMBER _changeOrderLettersButton REQUIRED)
    Q_PROPERTY(engine::Button* bonusWordsButton MEMBER _bonusWordsButton)

public:
    using Component::Component;

    void SetButtonsState(bool value);

protected:
    void Start() override;

private:
    engine::Task<> OnClickChangeOrderButton();
    void OnClickBonusWordsButton();
    void OnLoadedDictionary(const geniusPoints::ResponseGet& answer) const;
    void PlayClick() const;

    engine::Button* _changeOrderLettersButton = nullptr;
    engine::Button* _bonusWordsButton = nullptr;
    bool _isLocked = false;
};

}  // namespace play
