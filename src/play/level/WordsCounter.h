#pragma once

#include "play/level/BaseCrosswordManager.h"

namespace play {

// Shows how many words of the level are still to be found.
class WordsCounter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* counter MEMBER _counter REQUIRED)

public:
    using Component::Component;

protected:
    void Awake() override;

private:
    void InitCounter() { ShowCount(); }
    void WordOpened() { ShowCount(); }
    void ShowCount();
    void SetCounterText(std::size_t left, std::size_t total);

    engine::Label* _counter = nullptr;
    engine::Injected<BaseCrosswordManager> _crosswordManager{this};
};

}  // namespace play
