/*
 * Declares the controller of the level screen, which hooks into BaseGameManager through three
 * overrides: waking, completing a level and changing the screen's settings. The scene supplies
 * four widgets through required properties, and the player, client, popups and crossword are
 * injected. The steps that take time return engine::Task, so a caller can await one before it
 * starts the next.
 */
#pragma once

#include "core/player/PlayerController.h"
#include "core/popups/PopupManager.h"
#include "hud/LoadingScreenView.h"
#include "play/level/BaseGameManager.h"
#include "play/level/CrosswordManager.h"

namespace play {

// Runs the level screen: the city behind it, and everything from the last word to the next level.
class GameManager : public play::BaseGameManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* background MEMBER _background REQUIRED)
    Q_PROPERTY(engine::Node* topPanel MEMBER _topPanel REQUIRED)
    Q_PROPERTY(engine::Node* dollarAnimation MEMBER _dollarAnimation REQUIRED)
    Q_PROPERTY(hud::LoadingScreenView* loadingScreenView MEMBER _loadingScreenView REQUIRED)

public:
    using BaseGameManager::BaseGameManager;

protected:
    void Awake() override;
    void OnCompleteLevel() override;
    void OnChangeGameScreenSettings(const core::ChangeGameScreenSignal& settings) override;

private:
    void OnChangePlayerLevel(int levelValue);
    void ReportCompletion(int level) const;
    engine::Task<> Celebrate();
    engine::Task<> ShowDollars();
    void CountLevel(int level);
    void FinishGame(int level);
    void OnLevelUpSuccess(int level);
    engine::Task<> ShowWinPopup(int level);
    void UpdateBalance();
    void ReturnToMap() const;

    // QML fills these four through the properties above. They are still null while the constructor
    // runs, so code that uses them belongs in Awake or later.
    engine::Picture* _background = nullptr;
    engine::Node* _topPanel = nullptr;
    engine::Node* _dollarAnimation = nullptr;
    hud::LoadingScreenView* _loadingScreenView = nullptr;
    engine::Injected<core::PlayerController> _player{this};
    engine::Injected<core::Client> _client{this};
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<CrosswordManager> _crosswordManager{this};
};

}  // namespace play
