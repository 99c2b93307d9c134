#pragma once

#include "play/daily/TierPayout.h"
#include "play/daily/Trophy.h"

namespace play {

struct TierProgress {
    int currTrophyAmount = 0;
    int trophyAmount = 0;
    // In genius points.
    int winAmount = 0;
    bool closed = true;
};

// One row of the tier panel: closed, filling or full.
class TierView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Slider* slider MEMBER _slider REQUIRED)
    Q_PROPERTY(engine::Picture* tierImage MEMBER _tierImage REQUIRED)
    Q_PROPERTY(QString closedImage MEMBER _closedImage REQUIRED)
    Q_PROPERTY(QString openedTierImage MEMBER _openedTierImage REQUIRED)
    Q_PROPERTY(engine::Label* winAmountClosedText MEMBER _winAmountClosedText REQUIRED)
    Q_PROPERTY(engine::Label* winAmountOpenedText MEMBER _winAmountOpenedText REQUIRED)
    Q_PROPERTY(engine::Label* trophiesAmountText MEMBER _trophiesAmountText REQUIRED)
    // Where a trophy lands.
    Q_PROPERTY(engine::Node* moveTo MEMBER _moveTo REQUIRED)

public:
    using Component::Component;

    // The last tier has no next.
    void Init(TierProgress progress, TierView* next);
    // Ends when the trophy has landed, and a tier that it fills has paid.
    engine::Task<> AddTorphy(Trophy* trophy);

    bool IsFull() const { return !_progress.closed && _progress.currTrophyAmount >= _progress.trophyAmount; }

private:
    void OpenTier();
    void PayReward(const TierPayout::Charge& charged);
    void ShowProgress();
    void SetSliderValues();

    engine::Slider* _slider = nullptr;
    engine::Picture* _tierImage = nullptr;
    QString _closedImage;
    QString _openedTierImage;
    engine::Label* _winAmountClosedText = nullptr;
    engine::Label* _winAmountOpenedText = nullptr;
    engine::Label* _trophiesAmountText = nullptr;
    engine::Node* _moveTo = nullptr;
    TierProgress _progress;
    TierView* _next = nullptr;
};

}  // namespace play
