#pragma once

#include "core/settings/AnimationSettings.h"
#include "engine/Engine.h"
#include "engine/utils/ClickInvoke.h"
#include "play/boosters/BoosterEffectsData.h"
#include "play/level/LetterEffects.h"
#include "play/level/LetterModel.h"

namespace play {

// The widgets of a cell that belongs to a word. Its effects are templates, made only when they play.
class LetterTile : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Panel* background MEMBER background REQUIRED)
    Q_PROPERTY(engine::Label* symbolTxt MEMBER symbolTxt REQUIRED)
    Q_PROPERTY(engine::ClickInvoke* clickInvoke MEMBER clickInvoke REQUIRED)
    Q_PROPERTY(play::ClickResponse* clickResponse MEMBER clickResponse REQUIRED)
    Q_PROPERTY(QQmlComponent* shineLetter MEMBER shineLetter REQUIRED)
    Q_PROPERTY(QQmlComponent* particles MEMBER particles REQUIRED)

public:
    using Node::Node;

    engine::Panel* background = nullptr;
    engine::Label* symbolTxt = nullptr;
    engine::ClickInvoke* clickInvoke = nullptr;
    ClickResponse* clickResponse = nullptr;
    QQmlComponent* shineLetter = nullptr;
    QQmlComponent* particles = nullptr;
};

// Draws one cell of the grid in each of its states. The two play screens differ only in its colours.
class LetterView : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* tile MEMBER _tileTemplate REQUIRED)

public:
    using Component::Component;

    void Init(const LetterModel& model, engine::Vec2 startPointForFly, const BoosterEffectsData& boosterData);
    void Reset() { OnChangeLetterState(core::LetterState::EMPTY); }
    // Whether the cell belongs to no word.
    bool IsEmpty() const { return _tile == nullptr; }

    void ActivateSelectAnimation();
    void ActivateClickResponse();
    void ActiveWinAnimation(bool active);

protected:
    virtual engine::Color OpenColor() const = 0;
    virtual engine::Color ClosedColor() const = 0;

private:
    void CreateTile();
    void OnChangeLetterState(core::LetterState value);
    void ShowClosed();
    // False if the cell shows its letter, or is about to, already.
    bool MarkOpen();
    void OpenWithBooster(QQmlComponent* animation, const engine::Node& point);
    engine::Task<> OpenLetterWithFlyAnimation();
    void OpenLetterWithFadeAnimation();
    void ShowSymbol();
    void ClickHandler();

    engine::Injected<core::AnimationSettings> _animationSettings{this};
    QQmlComponent* _tileTemplate = nullptr;
    LetterTile* _tile = nullptr;
    engine::Node* _particles = nullptr;
    const LetterModel* _model = nullptr;
    const BoosterEffectsData* _boosterData = nullptr;
    engine::Vec2 _startPointForFly;
    core::LetterState _currentState = core::LetterState::EMPTY;
    engine::Lifetime _jump{Life()};
};

}  // namespace play
