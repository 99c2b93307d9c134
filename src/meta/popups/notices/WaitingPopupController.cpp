/*
 * Adds a fixed angle to a picture at each step.
 */
#include "meta/popups/notices/WaitingPopupController.h"

namespace meta {

void SpriteRotator::OnEnable() {
    engine::EveryStep(WhileEnabled(), [this] {
        // Wraps at a full turn: 350 + 20 gives 10.
        _imageTransform->SetRotation(std::fmod(_imageTransform->Rotation() + _rotationSpeed, 360));
    });
}

}  // namespace meta
