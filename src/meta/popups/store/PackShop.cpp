#include "meta/popups/store/PackShop.h"

#include "core/audio/MusicManager.h"
#include "engine/scene/Stage.h"
#include "meta/popups/store/PackCard.h"
#include "platform/Attribution.h"

namespace meta {
namespace {

// A finger that goes on tapping Buy after the sheet has gone would land on the pack that the sheet uncovers.
constexpr engine::Seconds kQuietAfterSheet{0.5};

}  // namespace

void PackShop::Awake() {
    const StoreCatalogue catalogue;
    for (PackCard* card : engine::FindAll<PackCard>(*this)) {
        card->Describe(catalogue);
    }

    const auto onSettled = [this](const core::PurchaseData& purchase) {
        if (purchase.token == _awaitedToken) {
            StopWaiting();
        }
    };
    _purchaserManager->OnSuccessPurchase().Subscribe(Life(), std::bind_front(&PackShop::OnSuccessPurchase, this));
    _purchaserManager->OnFailedPurchase().Subscribe(Life(), [this] { FailedPurchase(); });
    _purchaserManager->OnPurchaseBooked().Subscribe(Life(), onSettled);
    _purchaserManager->OnVerificationFailed().Subscribe(Life(), onSettled);
}

void PackShop::Open(const engine::LifetimeRef& showing) {
    _showing = showing;
    // A purchase that never reported back must not keep the packs locked.
    is_purchasing = false;
    BindCards(showing);
    showing.OnEnd(Life().Guard([this] { StopWaiting(); })).Keep();
}

void PackShop::BindCards(const engine::LifetimeRef& showing) {
    for (const PackCard* card : engine::FindAll<PackCard>(*this)) {
        card->BuyButton().OnClick(showing, [this, card] { Buy(card->ProductId()); });
    }
}

void PackShop::Buy(const std::string& productId) {
    if (_isQuiet || std::exchange(is_purchasing, true)) {
        return;
    }
    Report("af_pressed_iap", productId);
    Services().Resolve<core::MusicManager>().PlaySound(core::SoundsNames::MenuButtonClick);
    _awaitedToken.reset();
    Wait(_waitingCover->ForPlayer());
    _purchaserManager->BuyItemFromID(productId);
}

// The purchase manager reports and books every purchase. One that lands while the shop is open counts as sold here,
// wherever it was begun; only one that was bought from this showing is waited for.
void PackShop::OnSuccessPurchase(const core::PurchaseData& purchase) {
    engine::Log::Info("Item bought {}", purchase.itemId);
    KeepQuiet();
    const bool wasPurchasing = std::exchange(is_purchasing, false);
    if (!_showing.Alive()) {
        return;
    }
    _hasSold = true;
    if (wasPurchasing) {
        _awaitedToken = purchase.token;
        Wait(_waitingCover->ForAnswer(Life().Guard([this] { StopWaiting(); })));
    }
}

void PackShop::FailedPurchase() {
    KeepQuiet();
    is_purchasing = false;
    StopWaiting();
}

void PackShop::KeepQuiet() {
    _isQuiet = true;
    engine::After(_quiet.Renew(), kQuietAfterSheet, [this] { _isQuiet = false; });
}

// The back key is taken above the waiting popup, or a purchase that never reports back would hold the player for good.
void PackShop::Wait(core::Waiting waiting) {
    _waiting = std::move(waiting);
    engine::Input::Current().OnBack(_backKey.Renew(), engine::Stage::Current().OverlayLayer(), [this] {
        StopWaiting();
        _onLeftWaiting.Raise();
    });
}

void PackShop::StopWaiting() {
    _backKey.End();
    _waiting.End();
}

void PackShop::Report(const std::string& event, const std::string& productId) const {
    Services().Resolve<platform::Attribution>().SendEvent(event, {{"af_content_id", productId}});
}

}  // namespace meta
