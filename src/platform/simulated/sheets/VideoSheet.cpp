/*
 * Moves the progress bar on by each frame's elapsed seconds until it is full.
 */
#include "platform/simulated/sheets/VideoSheet.h"

namespace platform {

void VideoSheet::Play() {
    engine::EveryFrame(_playing.Renew(), [this](engine::Seconds elapsed) {
        _progress->SetValue(_progress->Value() + elapsed.count());
        if (HasEnded()) {
            _playing.End();
        }
    });
}

}  // namespace platform
