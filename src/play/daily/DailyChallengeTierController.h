#pragma once

#include <vector>

#include "play/daily/TierView.h"

namespace play {

// The tier panel. Its tiers are the TierViews that are put inside it, from the lowest to the highest.
class DailyChallengeTierView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* graficToActive MEMBER _graficToActive REQUIRED)
    Q_PROPERTY(engine::Button* next MEMBER _next REQUIRED)
    // The tiers' own card, which steps aside while a popup lies over it.
    Q_PROPERTY(engine::Node* card MEMBER _card)

public:
    using Component::Component;

    engine::Task<> Init(geniusPoints::UserTier userTier);
    void ActiveGrafic(bool active) { _graficToActive->SetActive(active); }
    bool IsGraficActive() const { return _graficToActive->IsActive(); }
    void ShowNext() { _next->SetActive(true); }
    void HideCard(bool hidden);

    // None until the backend has described them.
    const std::vector<TierView*>& Tiers() const { return _tiers; }

protected:
    void Awake() override;

private:
    void Next();

    engine::Node* _graficToActive = nullptr;
    engine::Button* _next = nullptr;
    engine::Node* _card = nullptr;
    engine::Lifetime _cardFade{Life()};
    std::vector<TierView*> _tiers;
};

// Asks the backend how far the player has climbed the tiers, and whether today's challenge may still be played.
class DailyChallengeTierController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::DailyChallengeTierView* view MEMBER _view REQUIRED)

public:
    using Component::Component;

    void ActiveGrafics(bool active) { _view->ActiveGrafic(active); }
    bool IsGraficActive() const { return _view->IsGraficActive(); }
    void ShowNext() { _view->ShowNext(); }
    void ShowComeBackLater();

    // Where the next trophy goes, if there is room for one.
    TierView* FirstUnfilledTier() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void GetUserTier(const geniusPoints::UserTier& userTier);

    DailyChallengeTierView* _view = nullptr;
};

}  // namespace play
