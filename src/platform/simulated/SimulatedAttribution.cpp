/*
 * Records each event and logs it at info level, which stays silent until the category is enabled,
 * as it starts at warnings.
 */
#include "platform/simulated/SimulatedAttribution.h"

#include <QLoggingCategory>

#include <fmt/ranges.h>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(attributionLog, "quillory.attribution", QtWarningMsg)

}  // namespace

void SimulatedAttribution::SendEvent(const std::string& name, const Parameters& parameters) {
    _events.Add(name, parameters);
    qCInfo(attributionLog) << fmt::format("{} {}", name, parameters).c_str();
}

}  // namespace platform
