/*
 * Runs one cell of the card: Init shows the content and listens to the painting of the foil, the
 * first stroke inside the cell is reported once through the model's callback, and Clear undoes
 * both.
 */
#include "meta/popups/scratch/ScratchItemController.h"

#include "core/Money.h"

namespace meta {
namespace {

constexpr double kPunch = 0.3;
constexpr int kPunchSwings = 3;

}  // namespace

void ScratchItemView::Show(ScratchData content) {
    _icon->SetPhase(static_cast<int>(content.type));
    _icon->SetFlag(false);
    _icon->SetScale(1);
    _backLight->SetAlpha(0);
    _countTextBg->SetActive(content.count > 0);
    _countText->SetText(content.type == core::TypeCurrency::REAL_CURRENCY ? "USD " + core::FormatCents(content.count)
                                                                          : std::to_string(content.count));
}

// The punch runs for the whole duration and is not awaited. With 2 seconds, the icon dances and
// the back light fades in during the second one, and then both are reset.
engine::Task<> ScratchItemView::PlayAnimation(engine::LifetimeRef life, engine::Seconds duration) {
    Animate(life, *_icon).Punch(kPunch, duration, kPunchSwings);
    co_await engine::Delay(duration / 2);
    _icon->SetFlag(true);
    co_await Animate(life, *_backLight).Fade(1, duration / 2).Eased(engine::Ease::OutExpo);
    _icon->SetFlag(false);
    _backLight->SetAlpha(0);
}

void ScratchItemController::Init(ScratchItemModel model, const ScratchCardEffect& foil) {
    _model = std::move(model);
    _entired = false;
    _view->Show(_model.content);
    foil.Painting().Subscribe(_filled.Renew(), [this](const engine::PointerEvent& event) { IsEnter(event); });
}

void ScratchItemController::IsEnter(const engine::PointerEvent& event) {
    // The position is tested first, so a stroke elsewhere leaves _entired alone.
    if (Contains(event.position) && !std::exchange(_entired, true)) {
        engine::Invoke(_model.onEnterCallback, _model.ItemNumber);
    }
}

void ScratchItemController::Clear() {
    _filled.End();
    // This drops the callback too, and Content() then gives EMPTY with a count of 0.
    _model = {};
    _view->Show({});
}

}  // namespace meta
