#pragma once

#include <string>

#include "engine/base/Task.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

namespace platform {

// A screen of a simulated service, over the whole game, which the player accepts or closes.
class ServiceSheet : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(engine::Button* acceptButton MEMBER _acceptButton)
    // What the player is asked about, for a sheet that asks.
    Q_PROPERTY(engine::Label* subject MEMBER _subject)
    Q_PROPERTY(engine::Label* detail MEMBER _detail)

public:
    using Node::Node;

    void Describe(const std::string& subject, const std::string& detail);

    // Ends with whether the player accepted, and the sheet is gone by then. The back key closes it.
    engine::Task<bool> WaitForAnswer();

private:
    engine::Button* _closeButton = nullptr;
    engine::Button* _acceptButton = nullptr;
    engine::Label* _subject = nullptr;
    engine::Label* _detail = nullptr;
};

// Shows one of this floor's QML files in the stage's overlay layer.
engine::Task<engine::Node*> ShowOverlay(engine::LifetimeRef life, std::string file);

// Shows a sheet that asks, and ends with the player's answer.
engine::Task<bool> Ask(engine::LifetimeRef life, std::string file, std::string subject, std::string detail);

}  // namespace platform
