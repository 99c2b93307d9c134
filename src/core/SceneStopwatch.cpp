/*
 * Stores the start of a scene change as text in the preferences and later logs the time elapsed
 * since then. Writing and reading both take the format from the current locale, so a text stored
 * under another locale may fail to parse, and then nothing is logged.
 */
#include "core/SceneStopwatch.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace core {
namespace {

constexpr const char* kStartKey = "TimeBetweenScenes";

// The device's own form of a date, with the year in full, and the time to the second.
QString TimeFormat() {
    return QLocale().dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy") + " HH:mm:ss";
}

QDateTime UtcNow() {
    return QDateTime::fromMSecsSinceEpoch(engine::Clock::Current().UtcNow().time_since_epoch().count(), Qt::UTC);
}

}  // namespace

void StartSceneStopwatch(engine::Preferences& preferences) {
    preferences.SetString(kStartKey, QLocale().toString(UtcNow(), TimeFormat()).toStdString());
}

void LogSceneStopwatch(const engine::Preferences& preferences) {
    const QString text = QString::fromStdString(preferences.GetString(kStartKey).value_or(""));
    QDateTime start = QLocale().toDateTime(text, TimeFormat());
    if (start.isValid()) {
        // The stored text names no time zone and is parsed as local time. This relabels the same
        // clock reading as UTC without shifting it.
        start.setTimeSpec(Qt::UTC);
        const std::chrono::hh_mm_ss span(std::chrono::milliseconds(start.msecsTo(UtcNow())));
        engine::Log::Info("Load seconds {} Miliseconds {}", span.seconds().count(), span.subseconds().count());
    }
}

}  // namespace core
