#pragma once

#include "platform/simulated/sheets/ServiceSheet.h"

namespace platform {

// The rewarded video. Its picture follows the progress bar, whose maximum is its length in seconds.
class VideoSheet : public platform::ServiceSheet {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Slider* progress MEMBER _progress REQUIRED)

public:
    using ServiceSheet::ServiceSheet;

    void Play();
    bool HasEnded() const { return _progress->FillAmount() >= 1; }

private:
    engine::Slider* _progress = nullptr;
    engine::Lifetime _playing{Life()};
};

}  // namespace platform
