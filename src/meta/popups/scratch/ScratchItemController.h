#pragma once

#include "meta/popups/scratch/ScratchCardEffect.h"
#include "meta/popups/scratch/ScratchData.h"

namespace meta {

struct ScratchItemModel {
    int ItemNumber = 0;
    ScratchData content;
    std::function<void(int itemNumber)> onEnterCallback;
};

class ScratchItemView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    // Its phase is the code of the currency, and its flag sets the icon dancing.
    Q_PROPERTY(engine::Animator* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(engine::Node* countTextBg MEMBER _countTextBg REQUIRED)
    Q_PROPERTY(engine::Label* countText MEMBER _countText REQUIRED)
    Q_PROPERTY(engine::Node* backLight MEMBER _backLight REQUIRED)

public:
    void Show(ScratchData content);
    engine::Task<> PlayAnimation(engine::LifetimeRef life, engine::Seconds duration);

private:
    engine::Animator* _icon = nullptr;
    engine::Node* _countTextBg = nullptr;
    engine::Label* _countText = nullptr;
    engine::Node* _backLight = nullptr;
};

// One cell of a scratch card. It counts as entered at the first touch, however little that uncovers.
class ScratchItemController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::ScratchItemView* view MEMBER _view REQUIRED)

public:
    void Init(ScratchItemModel model, const ScratchCardEffect& foil);
    // Empties the cell, which then cannot be entered.
    void Clear();

    ScratchData Content() const { return _model.content; }
    void PlayAnimation(engine::Seconds duration) { _view->PlayAnimation(_filled, duration); }

protected:
    void OnDisable() override { Clear(); }

private:
    void IsEnter(const engine::PointerEvent& event);

    ScratchItemView* _view = nullptr;
    ScratchItemModel _model;
    bool _entired = false;
    engine::Lifetime _filled{Life()};
};

}  // namespace meta
