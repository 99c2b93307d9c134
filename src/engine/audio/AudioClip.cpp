#include "engine/audio/AudioClip.h"

#include <QFile>
#include <QWaveDecoder>

#include "engine/storage/Assets.h"

namespace engine {

std::optional<AudioClip> AudioClip::Open(const std::string& reference) {
    QFile file(Assets::PathOf(QString::fromStdString(reference)));
    QWaveDecoder decoder(&file);
    if (!file.open(QIODevice::ReadOnly) || !decoder.open(QIODevice::ReadOnly) || decoder.size() <= 0) {
        return std::nullopt;
    }
    const auto length = decoder.audioFormat().durationForBytes(static_cast<qint32>(decoder.size()));
    return AudioClip{reference, std::chrono::microseconds(length)};
}

}  // namespace engine
