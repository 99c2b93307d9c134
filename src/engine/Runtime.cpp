#include "engine/Runtime.h"

#include <QCoreApplication>

#include "engine/scene/SceneManager.h"
#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"

namespace engine {

Runtime::Runtime(QQuickWindow& window, const RuntimeOptions& options)
    : _clock(options.date), _random(options.seed), _input(window), _stage(window) {
    _services->Make<Device>(options.dataDir);
    _services->Make<Preferences>(options.dataDir);
    _services->Make<SceneManager>(*_services, options.scenes);
}

// The scenes' lifetimes end while the services are still there, and their objects go only after the services.
Runtime::~Runtime() {
    _stage.Clear();
    _dispatcher.FinishBackgroundWork();
    _services.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace engine
