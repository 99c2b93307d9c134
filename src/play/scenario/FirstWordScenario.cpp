/*
 * Loops a swipe hint in which the hand travels between letters and the arrow under way fills with
 * its progress. The constructor makes the arrows, entering resets them and subscribes to the
 * hand's arrivals, and each update moves the hand. An arrival picks the next letter or starts
 * over.
 */
#include "play/scenario/FirstWordScenario.h"

#include "engine/scene/Templates.h"

namespace play::scenario {
namespace {

constexpr engine::Vec2 kTooltipPlace{0.5, 0.65};

}  // namespace

FirstWordScenario::FirstWordScenario(QQmlComponent& arrow, TutorialTooltip& tooltip, TutorialHand& hand,
                                     engine::Component& target, std::vector<engine::Node*> letters)
    : _arrow(arrow), _tooltip(tooltip), _hand(hand), _target(target), _letters(std::move(letters)) {
    // With fewer there would be no arrow, and the lookups by target would run past the lists.
    if (_letters.size() < 2) {
        throw std::invalid_argument("[FirstWordScenario] A swipe takes two letters or more");
    }
    PreloadScenario();
}

void FirstWordScenario::OnEnterScenarioAction() {
    Reset();
    // Renewed, so entering twice does not leave two handlers that would each advance the target.
    _hand.OnMoveTargetReach().Subscribe(_entered.Renew(), [this] { OnLetterMovementDone(); });
    _tooltip.SetPositionInViewport(kTooltipPlace);
    _tooltip.SetTooltipMessage("Swipe to form the word <color=#E89D50>DOG</color>");
}

void FirstWordScenario::OnUpdateScenarioAction(engine::Seconds /*deltaTime*/) {
    _hand.MoveToTarget();
    CurrentArrow().SetFillValue(_hand.CurrentNormalizedPosition());
}

void FirstWordScenario::PreloadScenario() {
    // The letters D, O, G give two arrows, D to O and O to G.
    for (std::size_t i = 1; i < _letters.size(); ++i) {
        CreateArrowForLetterPair(*_letters[i - 1], *_letters[i]);
    }
}

void FirstWordScenario::CreateArrowForLetterPair(const engine::Node& start, const engine::Node& target) {
    auto& arrow = dynamic_cast<TutorialArrow&>(engine::Templates::Instantiate(_arrow, _target, _target.Services()));
    arrow.Stretch(start.WorldPosition(), target.WorldPosition());
    arrow.SetFillValue(0);
    _arrows.push_back(&arrow);
}

void FirstWordScenario::Reset() {
    for (TutorialArrow* arrow : _arrows) {
        arrow->SetFillValue(0);
    }
    SetTargetLetter(1);
}

// The target runs from 1 to the last index, as the hand starts from the letter before it.
void FirstWordScenario::SetTargetLetter(std::size_t target) {
    _currentTargetLetter = target;
    _hand.SetOnTarget(_letters[target - 1]->WorldPosition(), _letters[target]->WorldPosition());
}

void FirstWordScenario::OnLetterMovementDone() {
    // With three letters the target goes 1, 2 and then back to 1.
    if (_currentTargetLetter + 1 == _letters.size()) {
        Reset();
        return;
    }
    // Must come before the target changes, since CurrentArrow depends on it.
    CurrentArrow().SetFillValue(1);
    SetTargetLetter(_currentTargetLetter + 1);
}

}  // namespace play::scenario
