#include "play/tutorial/TutorialHand.h"

#include "core/popups/PopupManager.h"
#include "play/level/Capitals.h"

namespace play {
namespace {

using engine::Seconds;

// The last of the swipe tutorials gives the buttons back.
constexpr int kUnlockingStep = 2;
constexpr Seconds kStrokeTime{0.55};
constexpr Seconds kRestTime{0.3};

}  // namespace

void TutorialHand::OnStartTutorial() {
    const core::WordData& word = Crossword().CurrentLevelData().words.at(_wordId);
    if (word.IsOpened()) {
        EndTutorial();
        return;
    }
    _targetWord = word.GetWord();
    AskFor(word);

    auto& view = ShowOverlay<SwipeTutorialView>();
    view.helpText->SetMarkup(fmt::format("Swipe to form the word <color=#E89D50>{}</color>", Capitals(_targetWord)));
    view.clickInvoke->OnClick().Subscribe(view.Life(), [this, &view] { CloseTutorial(view); });
    ComeBackAfterPopups(view);
    _wheelPanelTr->setParentItem(view.tutorialPart);
    FadeIn(view);
    ShowTheWay(view.Life(), view.hand, view.animatorHand);
}

void TutorialHand::EndTutorial() {
    if (Step() == kUnlockingStep) {
        SetButtonsState(true);
    }
    TutorialObject::EndTutorial();
}

void TutorialHand::RemoveOverlay(engine::Node& overlay) {
    _wheelPanelTr->setParentItem(_bottomPanelTr);
    overlay.Destroy();
}

// A lesson whose dimming a tap took away, so that the tap could open a popup, is shown again as it first was once
// the popups have closed.
void TutorialHand::ComeBackAfterPopups(SwipeTutorialView& view) {
    const auto& popups = Services().Resolve<core::PopupManager>();
    popups.OnStackChanged().Subscribe(view.Life(), [this, &view, &popups] {
        if (popups.IsAnyOpen()) {
            _coveredWhileDismissed = !view.clickInvoke->isEnabled();
        } else if (std::exchange(_coveredWhileDismissed, false)) {
            view.clickInvoke->setEnabled(true);
            _wheelPanelTr->setParentItem(view.tutorialPart);
            _entrance = Animate(_dimming.Renew(), *view.vignette).Fade(_alphaValue, Seconds(_durationShow));
        }
    });
}

void TutorialHand::FadeIn(const SwipeTutorialView& view) {
    view.vignette->SetAlpha(0);
    view.help->SetAlpha(0);
    _entrance = Animate(_dimming.Renew(), *view.vignette).Fade(_alphaValue, Seconds(_durationShow));
    Animate(*view.help).Fade(1, Seconds(_durationShow));
}

engine::Task<> TutorialHand::ShowTheWay(engine::LifetimeRef /*overlay*/, engine::Node* hand,
                                        engine::Animator* animatorHand) {
    const engine::Curve appear = Services().Resolve<core::AnimationSettings>().CurvePopupShow();
    const std::vector<LetterItemController*> letters = _wheelView->ItemsSpelling(_targetWord);
    hand->SetScale(0);
    while (true) {
        hand->SetWorldPosition(letters.front()->WorldPosition());
        co_await Animate(*hand).Scale(1, Seconds(_durationShow)).Eased(appear);
        animatorHand->Trigger();
        for (std::size_t next = 1; next < letters.size(); ++next) {
            co_await Animate(*hand).Move(letters[next]->WorldPosition(), kStrokeTime).Eased(engine::Ease::InOutSine);
        }
        co_await Animate(*hand).Scale(0, kRestTime).Delayed(kRestTime);
    }
}

// The dimming goes and the screen takes taps again, whatever they open over the lesson. The word is still asked
// for, so its hint and the hand stay until it is found. A tap that comes while the dimming is still coming in was
// meant for what lay there before, such as the map's level button tapped twice: it is kept from the lesson and from
// everything under it.
void TutorialHand::CloseTutorial(SwipeTutorialView& view) {
    if (_entrance.IsPlaying()) {
        return;
    }
    _wheelPanelTr->setParentItem(_bottomPanelTr);
    view.clickInvoke->setEnabled(false);
    Animate(_dimming.Renew(), *view.vignette).Fade(0, Seconds(_durationShow));
}

}  // namespace play
