/*
 * Gives a booster's button its two faces, a price tag and a count tag. The price is written
 * separately from the count, and the count alone decides which tag is seen.
 */
#pragma once

#include "engine/Engine.h"

namespace play {

// A booster's button. It shows the stock or, when there is none, the price.
class BoosterButtonView : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(engine::Picture* boosterIcon MEMBER _boosterIcon REQUIRED)
    Q_PROPERTY(engine::Label* priceText MEMBER _priceText REQUIRED)
    Q_PROPERTY(engine::Node* priceTag MEMBER _priceTag REQUIRED)
    Q_PROPERTY(engine::Label* countInInventory MEMBER _countInInventory REQUIRED)
    Q_PROPERTY(engine::Node* countTag MEMBER _countTag REQUIRED)

public:
    using Node::Node;

    // The parts are set by QML as required properties, and these accessors must not be used before
    // that.
    engine::Button& Button() const { return *_button; }
    engine::Picture& Icon() const { return *_boosterIcon; }

    // Writes the text only. It is seen once the count is zero.
    void ShowPrice(int price) { _priceText->SetText(std::to_string(price)); }

    void ShowCountInInventory(int count) {
        // A count of 0 shows the price, and 3 shows the count tag with "3". A negative count would
        // hide both tags.
        _priceTag->SetActive(count == 0);
        _countTag->SetActive(count > 0);
        _countInInventory->SetText(std::to_string(count));
    }

private:
    engine::Button* _button = nullptr;
    engine::Picture* _boosterIcon = nullptr;
    engine::Label* _priceText = nullptr;
    engine::Node* _priceTag = nullptr;
    engine::Label* _countInInventory = nullptr;
    engine::Node* _countTag = nullptr;
};

}  // namespace play
