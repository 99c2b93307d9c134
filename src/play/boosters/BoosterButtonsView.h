/*
 * Lets QML hand over the buttons and the helper panel, and ties them to the level's crossword
 * manager. Tap handlers, count displays, the choice of cells and their opening are passed as
 * member pointers or functions, so that boosters can share the binding and buying code. Start and
 * SetButtonsState are virtual, so a play screen can extend them.
 */
#pragma once

#include "core/audio/MusicManager.h"
#include "play/boosters/Booster.h"
#include "play/boosters/BoosterButtonView.h"
#include "play/boosters/HelpTargetBoosterController.h"
#include "play/level/BaseCrosswordManager.h"

namespace play {

// The three booster buttons of either play screen. A booster is paid from the stock or else with coins; with
// neither, the player is offered free coins.
class BoosterButtonsView : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(play::BoosterButtonView* openRandomLetterButton MEMBER _openRandomLetterButton REQUIRED)
    Q_PROPERTY(play::BoosterButtonView* openTargetLetterButton MEMBER _openTargetLetterButton REQUIRED)
    Q_PROPERTY(play::BoosterButtonView* wandButton MEMBER _wandButton REQUIRED)
    Q_PROPERTY(play::HelpTargetBoosterController* helper MEMBER _helper REQUIRED)

public:
    using Component::Component;

    virtual void SetButtonsState(bool value);
    // The three count methods match the CountDisplay signature, so any of them can be given to
    // Bind. The button pointer is null until QML sets it, so no call may come before that.
    void ShowOpenRandomLetterBoosterCountInInventory(int balanceBoosterLightBulb) const {
        _openRandomLetterButton->ShowCountInInventory(balanceBoosterLightBulb);
    }
    void ShowOpenTargetLetterBoosterCountInInventory(int balanceBoosterTarget) const {
        _openTargetLetterButton->ShowCountInInventory(balanceBoosterTarget);
    }
    void ShowWanderBoosterCountInInventory(int balanceBoosterWand) const {
        _wandButton->ShowCountInInventory(balanceBoosterWand);
    }

protected:
    void Start() override;

    void PlaySound(core::SoundsNames sound) const { Services().Resolve<core::MusicManager>().PlaySound(sound); }

private:
    using Handler = engine::Task<> (BoosterButtonsView::*)();
    using CountDisplay = void (BoosterButtonsView::*)(int) const;
    using Cells = std::vector<core::LetterPositionData>;
    using Plan = Cells (BaseCrosswordManager::*)();
    using Opening = std::function<bool(BaseCrosswordManager&, const Cells&)>;

    void Bind(BoosterButtonView& view, BoosterKind kind, Handler handler, CountDisplay display);
    engine::Task<> HandleTap(engine::Button* button, Handler handler);

    engine::Task<> OnClickOpenRandomLetterButton();
    engine::Task<> OnClickWandButton();
    engine::Task<> OnClickOpenTargetLetterButton();
    // An Opening returns a bool as BoosterPurchase::Show does, where false means that no cell was
    // still closed and the payment goes back.
    engine::Task<> UseAtOnce(BoosterKind kind, core::SoundsNames sound, Plan plan, Opening opening);
    engine::Task<> OfferFreeCoins() const;
    // Pays for the cells, and opens them if the level is still on screen.
    void Buy(const Booster& booster, BoosterPayment payment, const Cells& cells, Opening opening,
             engine::Action onPaid = {}) const;

    void ArmTarget();
    void DisarmTarget();
    void ListenOpenLetterSignal(core::LetterPositionData cell);
    // Nothing pays for the target: free coins are offered, and the icon flashes red.
    engine::Task<> RefuseTarget();
    void TintTarget(engine::Color color);
    void FadeTargetTint(engine::Seconds duration);

    // Set through required properties. No destructor is declared here to delete them, so the view
    // does not own what they point to.
    BoosterButtonView* _openRandomLetterButton = nullptr;
    BoosterButtonView* _openTargetLetterButton = nullptr;
    BoosterButtonView* _wandButton = nullptr;
    HelpTargetBoosterController* _helper = nullptr;
    engine::Injected<BaseCrosswordManager> _crosswordManager{this};
    bool _tutorialInteractionInteruptor = false;
    bool _targetBoosterIsActive = false;
    // Two separate lifetimes, both made from the component's own, so that one can be ended or
    // renewed while the other runs on.
    engine::Lifetime _picking{Life()};
    engine::Lifetime _tinting{Life()};
};

}  // namespace play
