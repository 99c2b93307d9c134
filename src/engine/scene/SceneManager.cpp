#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "engine/time/Dispatcher.h"
#include "engine/widgets/Picture.h"

namespace engine {
namespace {

Task<> NextTurnOfEventLoop(const LifetimeRef& life) {
    const TaskSource<> source;
    Post(life, [source] { source.Resolve(); });
    return source.GetTask();
}

// Before the cache is told to let go of what no scene holds.
void ClaimPictures(Node& root) {
    for (Picture* picture : FindAll<Picture>(root)) {
        if (picture->isVisible()) {
            picture->ensurePolished();
        }
    }
}

}  // namespace

SceneManager::SceneManager(const Container& services, std::vector<std::string> scenes)
    : _services(services), _scenes(std::move(scenes)) {}

Task<> SceneManager::LoadScene(int index) {
    _requestedScene = index;
    if (!_loading) {
        _loading = LoadRequested();
    }
    return *_loading;
}

void SceneManager::Prepare(int index) const {
    Templates::Current().Load(_scenes.at(index));
}

Task<> SceneManager::LoadRequested() {
    co_await NextTurnOfEventLoop(Life());
    int index = 0;
    QQmlComponent* blueprint = nullptr;
    try {
        while (!blueprint || index != _requestedScene) {
            index = _requestedScene;
            blueprint = co_await Templates::Current().Load(_scenes.at(index));
        }
    } catch (...) {
        _loading.reset();
        throw;
    }
    // Cleared first: the new scene may ask for another one as it starts.
    _loading.reset();
    Replace(index, *blueprint);
}

void SceneManager::Replace(int index, QQmlComponent& blueprint) {
    // Created first, so that a scene that cannot be built leaves the present one playable.
    Node& root = Templates::Create(blueprint, Stage::Current().SceneLayer());
    if (Node* previous = std::exchange(_root, &root)) {
        previous->Destroy();
    }
    _activeScene = index;
    _sceneServices = std::make_unique<Container>(&_services);
    for (Installer* installer : FindAll<Installer>(root)) {
        installer->InstallBindings(*_sceneServices);
    }
    Component::Activate(root, *_sceneServices);
    ClaimPictures(root);
    Log::Info("[SceneManager] {} has started", _scenes[index]);
    _onSceneLoaded.Raise(index);
    Stage::Current().ReleaseLeftovers();
}

}  // namespace engine
