/*
 * Shows one page at a time in place of the menu, and gives each kind of button its own action. At
 * start a link hooks the click of the button around it, and the click calls the subclass's Follow.
 * A PageLink goes on to the TestPages above it, while the other links turn to the scene manager,
 * the popup manager or the overlay layer. TestPages holds a single piece of content, a page or the
 * menu's counters, so making one destroys the other.
 */
#include "app/test_scene/TestSceneLinks.h"

#include "core/SceneNames.h"
#include "core/popups/PopupClosePanel.h"
#include "core/popups/models/CashOutModels.h"
#include "engine/scene/Stage.h"
#include "engine/utils/SmallComponents.h"
#include "meta/popups/rewards/RewardPopupModels.h"

namespace app {

using core::PopupNames;

namespace {

// The popup that blocks the screen has no way out of its own.
constexpr engine::Seconds kBlockDuration{3};

}  // namespace

void TestPages::Start() {
    _backButton->OnClick(Life(), [this] { ShowMenu(); });
    engine::Input::Current().OnBack(Life(), *_frame, [this] { ShowMenu(); });
    ShowMenu();
}

void TestPages::Open(QQmlComponent* page, const std::string& title) {
    _menu->SetActive(false);
    _frame->SetActive(true);
    _title->SetText(title);
    Replace(page, *_holder);
}

void TestPages::ShowMenu() {
    _frame->SetActive(false);
    _menu->SetActive(true);
    Replace(_counters, *_menu);
}

// The first call, from Start, finds no content and destroys nothing. Later ones clear the field
// before they destroy the old node, so it never points at a node that is on its way out.
void TestPages::Replace(QQmlComponent* content, engine::Node& parent) {
    if (engine::Node* previous = std::exchange(_content, nullptr)) {
        previous->Destroy();
    }
    _content = &Instantiate(content, parent);
}

void TestLink::Start() {
    Owner().OnClick(Life(), [this] { Follow(); });
}

engine::Button& TestLink::Owner() {
    if (auto* button = engine::FindAbove<engine::Button>(this)) {
        return *button;
    }
    throw std::logic_error(fmt::format("[{}] lies in no button", metaObject()->className()));
}

void PageLink::Follow() {
    engine::FindAbove<TestPages>(this)->Open(_page, Owner().Text());
}

void SceneLink::Follow() {
    _scenes->LoadScene(core::SceneNamed(_sceneName.toStdString()).value());
}

void PopupLink::Follow() {
    const PopupNames popup = core::PopupNamed(_popupName.toStdString()).value();
    // Captures the manager and the popup's name but not the link, so that it can still run when
    // the link is gone.
    const engine::Action hide = [&popups = *_popupManager, popup] { popups.HidePopup(popup); };
    _popupManager->ShowPopup(popup, ModelFor(popup, hide));
    if (popup == PopupNames::BLOCK_SCREEN_POPUP) {
        // Tied to the manager's life rather than the link's: the block must be lifted even if the
        // link's page has been replaced meanwhile.
        engine::After(_popupManager->Life(), kBlockDuration, hide);
    }
}

std::shared_ptr<core::BasePopupModel> PopupLink::ModelFor(PopupNames popup, const engine::Action& hide) const {
    switch (popup) {
        case PopupNames::ANIMATION_BUCKS_POPUP:
            return std::make_shared<meta::AnimationBucksPopupModel>(_amount, nullptr);
        case PopupNames::ANIMATION_COINS_POPUP:
            return std::make_shared<meta::AnimationCoinsPopupModel>(_amount, nullptr);
        case PopupNames::ANIMATION_BRAIN_POPUP:
            return std::make_shared<meta::AnimatioBrainPopupModel>(_amount, nullptr);
        case PopupNames::ANIMATION_HEART_POPUP:
            return std::make_shared<meta::AnimationHeartPopupModel>(_amount, nullptr);
        case PopupNames::BLOCK_SCREEN_POPUP: return std::make_shared<core::BlockScreenPopupModel>();
        case PopupNames::CASH_OUT_TUTORIALS_POPUP: {
            auto model = std::make_shared<core::CashOutTutorialPopupModel>();
            model->OnClickRichButton = hide;
            return model;
        }
        // Thrown while the arguments of ShowPopup are still being made, so no popup is shown
        // without a model.
        default: throw std::logic_error(fmt::format("[PopupLink] has no model for {}", core::NameOf(popup)));
    }
}

void FrameRateLink::Follow() {
    // Searched before a new readout is made: the list is then empty, and the loop at the end does
    // not destroy the readout just added.
    const auto readouts = engine::FindAll<engine::FPSCounter>(engine::Stage::Current().OverlayLayer());
    if (readouts.empty()) {
        Instantiate(_readout, engine::Stage::Current().OverlayLayer());
    }
    std::ranges::for_each(readouts, &engine::Node::Destroy);
}

}  // namespace app
