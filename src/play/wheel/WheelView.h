#pragma once

#include <vector>

#include "core/player/PlayerController.h"
#include "play/wheel/LetterItemController.h"
#include "play/wheel/WheelModel.h"

namespace play {

// Lays the letters out on the circle, shuffles them, and notes in the model what the finger does with them.
class WheelView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* circleImg MEMBER _circleImg REQUIRED)
    Q_PROPERTY(QQmlComponent* itemPref MEMBER _itemPref REQUIRED)
    // The size of a letter, as a part of the circle's radius.
    Q_PROPERTY(double normalizedPositionItem MEMBER _normalizedPositionItem REQUIRED)

public:
    using Component::Component;

    void Init(WheelModel& model);
    void ResetLettersInWheel();

    // The letters to swipe for a word, as far as the wheel has them.
    std::vector<LetterItemController*> ItemsSpelling(const std::string& word) const;

private:
    void PlaceSectorsOnWheel(const std::vector<std::string>& letters);
    void ListenTo(const LetterItemController& item);
    void ChangeOrderLetters();
    void OnRemoveLetterFromWheel(engine::Vec2 position);
    void CurrentViewOnClickLetter(const std::string& letter);
    void CurrentViewOnSelected(const LetterSelectedItemData& data);
    void CurrentViewOnUpLetter();

    engine::Node* _circleImg = nullptr;
    QQmlComponent* _itemPref = nullptr;
    double _normalizedPositionItem = 0;
    engine::Injected<core::PlayerController> _player{this};
    WheelModel* _model = nullptr;
    std::vector<LetterItemController*> _itemViews;
};

}  // namespace play
