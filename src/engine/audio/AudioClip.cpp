/*
 * Opens WAV files to learn their length or to read their samples. Both ways go through WaveFile,
 * where a sample count of 0 stands for any file that can't be played.
 */
#include "engine/audio/AudioClip.h"

#include <QFile>
#include <QWaveDecoder>
#include <map>
#include <span>

#include "engine/storage/Assets.h"

namespace engine {
namespace {

class WaveFile {
public:
    // The order matters: the decoder needs the open file, and the format is known only once the
    // decoder is open. A failure at any step leaves the count at 0.
    explicit WaveFile(const std::string& reference) : _file(Assets::PathOf(QString::fromStdString(reference))) {
        if (_file.open(QIODevice::ReadOnly) && _decoder.open(QIODevice::ReadOnly) &&
            IsPlayable(_decoder.audioFormat())) {
            // The size is in bytes and a sample takes two: 44100 bytes are 22050 samples, which is
            // one second.
            _sampleCount = static_cast<std::size_t>(_decoder.size()) / sizeof(std::int16_t);
        }
    }

    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;
    ~WaveFile() { Assets::LetGo(_file.fileName()); }

    std::size_t SampleCount() const { return _sampleCount; }

    AudioClip::Samples Read() {
        AudioClip::Samples samples(_sampleCount);
        if (!samples.empty()) {
            _decoder.read(reinterpret_cast<char*>(samples.data()), std::ssize(std::as_bytes(std::span(samples))));
        }
        return samples;
    }

private:
    static bool IsPlayable(const QAudioFormat& format) {
        return format.sampleFormat() == QAudioFormat::Int16 && format.channelCount() == 1 &&
               format.sampleRate() == AudioClip::kSampleRate;
    }

    QFile _file;
    // Reads from _file, so it must be declared after it, to be made later and destroyed earlier.
    QWaveDecoder _decoder{&_file};
    std::size_t _sampleCount = 0;
};

}  // namespace

std::optional<AudioClip> AudioClip::Open(const std::string& reference) {
    // Every play of a sound asks, and the files are part of the program.
    thread_local std::map<std::string, double> sampleCounts;
    // A new entry starts at 0, and a file that can't be played keeps that 0, so it is not opened
    // again on this thread.
    const auto [entry, isNew] = sampleCounts.try_emplace(reference);
    if (isNew) {
        entry->second = static_cast<double>(WaveFile(reference).SampleCount());
    }
    const double samples = entry->second;
    return samples > 0 ? std::optional(AudioClip{reference, Seconds(samples / kSampleRate)}) : std::nullopt;
}

AudioClip::Samples AudioClip::ReadSamples(const std::string& reference) {
    return WaveFile(reference).Read();
}

}  // namespace engine
