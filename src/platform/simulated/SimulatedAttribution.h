#pragma once

#include "platform/Attribution.h"
#include "platform/simulated/EventRecord.h"

namespace platform {

// Writes the events to the log category "quillory.attribution".
class SimulatedAttribution : public Attribution {
public:
    using Attribution::SendEvent;
    void SendEvent(const std::string& name, const Parameters& parameters) override;

    EventRecord<Parameters>& Events() { return _events; }

private:
    EventRecord<Parameters> _events;
};

}  // namespace platform
