#pragma once

#include <set>

#include "core/popups/BasePopupController.h"
#include "meta/popups/scratch/ScratchItemController.h"

namespace meta {

// The card: its cells under the foil, and the celebration once all of them have been entered.
class ScratchPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    // Holds the cells, in their order.
    Q_PROPERTY(QQuickItem* grid MEMBER _grid REQUIRED)
    Q_PROPERTY(meta::ScratchCardEffect* mask MEMBER _mask REQUIRED)
    // A few crumbs of foil, which fall from the finger.
    Q_PROPERTY(QQmlComponent* flakes MEMBER _flakes REQUIRED)
    // Shown until the first touch.
    Q_PROPERTY(engine::Node* hint MEMBER _hint REQUIRED)
    Q_PROPERTY(engine::Node* backgroundsPanel MEMBER _backgroundsPanel REQUIRED)
    // Plays while its flag is up; its phase is the code of the prize's currency.
    Q_PROPERTY(engine::Animator* celebration MEMBER _celebration REQUIRED)

public:
    // Lays the card out, all covered.
    void Init(const std::vector<ScratchData>& rewards, bool isShowWinBackground);
    void PlayWin(ScratchData prize, engine::Seconds duration);

    const engine::Event<>& OnScretchingItem() const { return _onScretchingItem; }
    const engine::Event<>& OnAllEntered() const { return _onAllEntered; }

protected:
    void Awake() override;

private:
    void DropFlakes(engine::Vec2 position);
    void OnItemEnter(int itemNumber);

    QQuickItem* _grid = nullptr;
    ScratchCardEffect* _mask = nullptr;
    QQmlComponent* _flakes = nullptr;
    engine::Node* _hint = nullptr;
    engine::Node* _backgroundsPanel = nullptr;
    engine::Animator* _celebration = nullptr;

    std::vector<ScratchItemController*> _scratchItems;
    std::set<int> _clikedItems;
    engine::Event<> _onScretchingItem;
    engine::Event<> _onAllEntered;
};

}  // namespace meta
