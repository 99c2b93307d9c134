/*
 * Makes a purchase action for each product in Awake, which BindCards passes to the view, where the
 * first three are bound to the bundle buttons.
 */
#include "meta/bank/StorePanelController.h"

namespace meta {

void StorePanelView::Init(const engine::LifetimeRef& showing, const StorePanelModel& model) {
    _superBundlePackageButton->OnClick(showing, model.onBuyCoinsPackage_1);
    _megaBundlePackageButton->OnClick(showing, model.onBuyCoinsPackage_2);
    _brilliantBundlePackageButton->OnClick(showing, model.onBuyCoinsPackage_3);
}

void StorePanelController::Awake() {
    // This override replaces PackShop's Awake, so the base has to be called here or its own setup
    // would not run.
    PackShop::Awake();
    using Purchaser = core::PurchaserManager;
    // Must be filled before BindCards passes it to the view. An action holds its own product id
    // and calls Buy with it at the tap, not here.
    _model = {
        .onBuyCoinsPackage_1 = BuyAction(Purchaser::COINS_PACKAGE_1_ANDROID),
        .onBuyCoinsPackage_2 = BuyAction(Purchaser::COINS_PACKAGE_2_ANDROID),
        .onBuyCoinsPackage_3 = BuyAction(Purchaser::COINS_PACKAGE_3_ANDROID),
        .onBuyCoinsPackage_4 = BuyAction(Purchaser::COINS_PACKAGE_4_ANDROID),
        .onBuyCoinsAdsPackage_1 = BuyAction(Purchaser::COINS_NO_ADS_PACKAGE_1_ANDROID),
        .onBuyCoinsAdsPackage_2 = BuyAction(Purchaser::COINS_NO_ADS_PACKAGE_2_ANDROID),
        .onBuyCoinsEnergyBoosterPackage_1 = BuyAction(Purchaser::COINS_ENERGY_BOOSTER_PACKAGE_1_ANDROID),
        .onBuyCoinsEnergyBoosterPackage_2 = BuyAction(Purchaser::COINS_ENERGY_BOOSTER_PACKAGE_2_ANDROID),
        .onBuyCoinsEnergyBoosterAdsPackage_1 = BuyAction(Purchaser::COINS_ENERGY_BOOSTER_NO_ADS_PACKAGE_1_ANDROID),
        .onBuyCoinsEnergyBoosterAdsPackage_2 = BuyAction(Purchaser::COINS_ENERGY_BOOSTER_NO_ADS_PACKAGE_2_ANDROID),
    };
}

}  // namespace meta
