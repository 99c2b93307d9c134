#include "engine/audio/Speakers.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QLoggingCategory>
#include <QMediaDevices>

#include "engine/audio/Mixdown.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Short enough for a click to follow the finger, long enough to ride out a busy moment.
constexpr std::chrono::microseconds kBufferedTime = std::chrono::milliseconds(80);

// Qt warns when no sound server answers, which is no fault here.
bool HasAudioDevice() {
    QLoggingCategory& qtLog = *QLoggingCategory::defaultCategory();
    const bool warns = qtLog.isWarningEnabled();
    qtLog.setEnabled(QtWarningMsg, false);
    const bool found = !QMediaDevices::defaultAudioOutput().isNull();
    qtLog.setEnabled(QtWarningMsg, warns);
    return found;
}

}  // namespace

// One stream stays open for the whole run. Qt's own sound effects open one for each sound, and lose many of them.
class Speakers::Player : public QIODevice {
public:
    void Connect() {
        if (!HasAudioDevice()) {
            Log::Info("[Speakers] There is no audio device: the game runs silently");
            return;
        }
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setChannelCount(1);
        format.setSampleRate(AudioClip::kSampleRate);
        open(ReadOnly | Unbuffered);
        _sink = std::make_unique<QAudioSink>(format);
        _sink->setBufferSize(format.bytesForDuration(kBufferedTime.count()));
        _sink->start(this);
    }

    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }
    bool isSequential() const override { return true; }

    Mixdown mixdown;

private:
    qint64 readData(char* data, qint64 size) override {
        const AudioClip::Samples samples = mixdown.Take(static_cast<std::size_t>(size) / sizeof(std::int16_t));
        const auto bytes = std::as_bytes(std::span(samples));
        std::ranges::copy(bytes, reinterpret_cast<std::byte*>(data));
        return std::ssize(bytes);
    }

    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

    std::unique_ptr<QAudioSink> _sink;
};

Speakers::Speakers() : _player(new Player) {
    _player->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::finished, _player, &QObject::deleteLater);
    _thread.setObjectName("audio");
    _thread.start();
    Send(&Player::Connect);
}

Speakers::~Speakers() {
    Send([this](Player&) { _thread.quit(); });
    _thread.wait();
}

void Speakers::Play(int channel, const std::string& reference, bool loop) {
    Send([=](Player& player) { player.mixdown.Play(channel, reference, loop); });
}

void Speakers::Stop(int channel) {
    Send([=](Player& player) { player.mixdown.Stop(channel); });
}

void Speakers::SetGain(int channel, double gain) {
    Send([=](Player& player) { player.mixdown.SetGain(channel, gain); });
}

void Speakers::Send(std::function<void(Player&)> order) {
    QMetaObject::invokeMethod(_player, [player = _player, order = std::move(order)] { order(*player); });
}

}  // namespace engine
