/*
 * Splits the store into a view, which ties the close button, the shelves and the shop to the
 * current showing, and a controller, which handles the banner and asks the shop on leaving whether
 * anything was sold.
 */
#pragma once

#include "meta/popups/store/PackShop.h"
#include "meta/popups/store/ShopPopupController.h"

namespace meta {

class InAppsPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(engine::ScrollView* shelves MEMBER _shelves REQUIRED)
    Q_PROPERTY(meta::PackShop* shop MEMBER _shop REQUIRED)

public:
    void Init(engine::Action onClose);
    const PackShop& Shop() const { return *_shop; }

private:
    engine::Button* _closeButton = nullptr;
    engine::ScrollView* _shelves = nullptr;
    PackShop* _shop = nullptr;
};

// The store. Until something has been bought in it, whoever leaves is offered free coins.
class InAppsPopupController : public meta::ShopPopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::InAppsPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void Hide() override;
    void OnBackKey() override { OnCloseCallback(); }

private:
    void OnCloseCallback();

    InAppsPopupView* _view = nullptr;
    // Set by Init and cleared by the first Hide after it, which is the one that may offer free
    // coins.
    bool _isOpen = false;
};

}  // namespace meta
