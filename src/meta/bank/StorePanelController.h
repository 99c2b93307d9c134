#pragma once

#include "meta/popups/store/PackShop.h"

namespace meta {

// What the coins tab can sell: one action for each product, though only three of them have a button.
struct StorePanelModel {
    engine::Action onBuyCoinsPackage_1;
    engine::Action onBuyCoinsPackage_2;
    engine::Action onBuyCoinsPackage_3;
    engine::Action onBuyCoinsPackage_4;
    engine::Action onBuyCoinsAdsPackage_1;
    engine::Action onBuyCoinsAdsPackage_2;
    engine::Action onBuyCoinsEnergyBoosterPackage_1;
    engine::Action onBuyCoinsEnergyBoosterPackage_2;
    engine::Action onBuyCoinsEnergyBoosterAdsPackage_1;
    engine::Action onBuyCoinsEnergyBoosterAdsPackage_2;
};

// The three bundles of coins on the bank's coins tab.
class StorePanelView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* superBundlePackageButton MEMBER _superBundlePackageButton REQUIRED)
    Q_PROPERTY(engine::Button* megaBundlePackageButton MEMBER _megaBundlePackageButton REQUIRED)
    Q_PROPERTY(engine::Button* brilliantBundlePackageButton MEMBER _brilliantBundlePackageButton REQUIRED)

public:
    void Init(const engine::LifetimeRef& showing, const StorePanelModel& model);

private:
    engine::Button* _superBundlePackageButton = nullptr;
    engine::Button* _megaBundlePackageButton = nullptr;
    engine::Button* _brilliantBundlePackageButton = nullptr;
};

// The bank's coins tab. It sells as the store does, and the purchase manager books what it sells.
class StorePanelController : public meta::PackShop {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::StorePanelView* view MEMBER _view REQUIRED)

protected:
    void Awake() override;
    void BindCards(const engine::LifetimeRef& showing) override { _view->Init(showing, _model); }

private:
    engine::Action BuyAction(std::string productId) {
        return [this, productId = std::move(productId)] { Buy(productId); };
    }

    StorePanelView* _view = nullptr;
    StorePanelModel _model;
};

}  // namespace meta
