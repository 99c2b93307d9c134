#pragma once

#include <QQmlComponent>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Container.h"
#include "engine/base/Task.h"
#include "engine/scene/Node.h"

namespace engine {

// Shows one scene at a time, each with a container of its own below the run's.
class SceneManager : public Living {
public:
    // The scenes' template references, by index.
    SceneManager(const Container& services, std::vector<std::string> scenes);

    // Replaces the scene, never under a running handler. Of several requests made meanwhile, the last counts; the
    // task of each ends when that scene has started.
    Task<> LoadScene(int index);

    // Any enumeration of the indices will do.
    template <class Index>
        requires std::is_enum_v<Index>
    Task<> LoadScene(Index index) {
        return LoadScene(static_cast<int>(index));
    }

    // Reads a scene's files ahead of its first showing.
    void Prepare(int index) const;

    std::optional<int> ActiveScene() const { return _activeScene; }
    const Container& SceneServices() const { return _sceneServices ? *_sceneServices : _services; }
    const Event<int>& OnSceneLoaded() const { return _onSceneLoaded; }

private:
    Task<> LoadRequested();
    void Replace(int index, QQmlComponent& blueprint);

    const Container& _services;
    std::vector<std::string> _scenes;
    int _requestedScene = 0;
    std::optional<Task<>> _loading;
    std::optional<int> _activeScene;
    Node* _root = nullptr;
    std::unique_ptr<Container> _sceneServices;
    Event<int> _onSceneLoaded;
};

}  // namespace engine
