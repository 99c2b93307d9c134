/*
 * Counts the running waits and hides the waiting popup that they share when the last of them ends.
 */
#include "core/popups/WaitingCover.h"

#include "core/popups/models/NoticeModels.h"

namespace core {

void Waiting::End() const {
    if (_life) {
        _life->End();
    }
}

Waiting WaitingCover::ForAnswer(engine::Action onGaveUp) {
    Waiting waiting = ForPlayer();
    // The timer holds a plain pointer, because a shared one would keep the lifetime going after
    // the last copy of the Waiting is gone.
    engine::After(*waiting._life, kPatience, [life = waiting._life.get(), onGaveUp = std::move(onGaveUp)] {
        life->End();
        engine::Invoke(onGaveUp);
    });
    return waiting;
}

Waiting WaitingCover::ForPlayer() {
    Waiting waiting;
    waiting._life = std::make_shared<engine::Lifetime>(Life());
    ++_waits;
    _popupManager.ShowPopup(PopupNames::WAITING_POUP, std::make_shared<WaitingPopupModel>());

    const auto uncover = [this] {
        if (--_waits == 0) {
            _popupManager.HidePopup(PopupNames::WAITING_POUP);
        }
    };
    engine::LifetimeRef(*waiting._life).OnEnd(Life().Guard(uncover)).Keep();
    return waiting;
}

}  // namespace core
