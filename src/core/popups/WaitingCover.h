#pragma once

#include <memory>

#include "core/gateway/Reply.h"
#include "core/popups/PopupManager.h"

namespace core {

// One reason for the waiting popup to be up. Capture it in the callbacks of the call that it covers: it ends with
// End, or with its last copy, so that a call that fails or is dropped cannot leave the player behind the spinner.
class Waiting {
public:
    Waiting() = default;

    void End() const;
    bool IsOver() const { return !_life || !_life->Alive(); }

private:
    friend class WaitingCover;
    std::shared_ptr<engine::Lifetime> _life;
};

// Keeps the waiting popup up for as long as anybody waits.
class WaitingCover : public engine::Living {
public:
    static constexpr engine::Seconds kPatience = kAnswerPatience;

    explicit WaitingCover(PopupManager& popupManager) : _popupManager(popupManager) {}

    // For a remote call. Without an answer in time it ends and calls onGaveUp; a late answer still comes.
    [[nodiscard]] Waiting ForAnswer(engine::Action onGaveUp = {});

    // For something that the player ends, such as a purchase sheet: there is no time limit.
    [[nodiscard]] Waiting ForPlayer();

private:
    PopupManager& _popupManager;
    int _waits = 0;
};

}  // namespace core
