#include "engine/audio/Speakers.h"

#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <map>

#include "engine/base/Log.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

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

class Speakers::Player : public QObject {
public:
    void FindDevice() {
        _hasDevice = HasAudioDevice();
        if (!_hasDevice) {
            Log::Info("[Speakers] There is no audio device: the game runs silently");
        }
    }

    void Play(int number, const std::string& reference, bool loop) {
        if (!_hasDevice) {
            return;
        }
        Stop(number);
        Channel& channel = _channels[number];
        channel.current = &EffectOf(channel, reference);
        channel.current->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        channel.current->setVolume(channel.gain);
        channel.current->play();
    }

    void Stop(int number) {
        if (QSoundEffect* effect = std::exchange(_channels[number].current, nullptr)) {
            effect->stop();
        }
    }

    void SetGain(int number, double gain) {
        Channel& channel = _channels[number];
        channel.gain = static_cast<float>(gain);
        if (channel.current) {
            channel.current->setVolume(channel.gain);
        }
    }

private:
    struct Channel {
        float gain = 1;
        QSoundEffect* current = nullptr;
        // Kept decoded, so that a sound starts at once the next time.
        std::map<std::string, QSoundEffect> effects;
    };

    static QSoundEffect& EffectOf(Channel& channel, const std::string& reference) {
        const auto [effect, isNew] = channel.effects.try_emplace(reference);
        if (isNew) {
            effect->second.setSource(QUrl("qrc" + Assets::PathOf(QString::fromStdString(reference))));
        }
        return effect->second;
    }

    bool _hasDevice = false;
    std::map<int, Channel> _channels;
};

Speakers::Speakers() : _player(new Player) {
    _player->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::finished, _player, &QObject::deleteLater);
    _thread.setObjectName("audio");
    _thread.start();
    Send(&Player::FindDevice);
}

Speakers::~Speakers() {
    Send([this](Player&) { _thread.quit(); });
    _thread.wait();
}

void Speakers::Play(int channel, const std::string& reference, bool loop) {
    Send([=](Player& player) { player.Play(channel, reference, loop); });
}

void Speakers::Stop(int channel) {
    Send([=](Player& player) { player.Stop(channel); });
}

void Speakers::SetGain(int channel, double gain) {
    Send([=](Player& player) { player.SetGain(channel, gain); });
}

void Speakers::Send(std::function<void(Player&)> order) {
    QMetaObject::invokeMethod(_player, [player = _player, order = std::move(order)] { order(*player); });
}

}  // namespace engine
