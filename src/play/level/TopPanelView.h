/*
 * Shows the player's map level as the title, leads back to the map and opens the dictionary. Start
 * makes the subscriptions, and a dictionary click sets off a chain of requests that ends in
 * ShowDictionary.
 */
#pragma once

#include <vector>

#include "core/gateway/Client.h"
#include "core/player/PlayerController.h"
#include "engine/Engine.h"

namespace play {

// The level screen's title, with the way back to the map and the player's dictionary.
class TopPanelView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* dictionaryButton MEMBER _dictionaryButton REQUIRED)
    Q_PROPERTY(engine::Button* backToMapButton MEMBER _backToMapButton REQUIRED)
    Q_PROPERTY(engine::Label* titleText MEMBER _titleText REQUIRED)

public:
    using Component::Component;

protected:
    void Start() override;

private:
    void OnChangePlayerLevel(int level);
    void OnClickBackToMapButton();
    void OnClickDictionaryButton();
    // Expects the level's main words in _words already.
    void AddBonusWords(int level);
    void ShowDictionary();

    engine::Button* _dictionaryButton = nullptr;
    engine::Button* _backToMapButton = nullptr;
    engine::Label* _titleText = nullptr;
    engine::Injected<core::PlayerController> _player{this};
    engine::Injected<core::Client> _client{this};
    std::vector<geniusPoints::UserWord> _words;
    // A child of the component's life: requests end with the component, or earlier when a new
    // click renews this.
    engine::Lifetime _gathering{Life()};
};

}  // namespace play
