#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/PictureCache.h"

namespace core {

// Keeps the loads of one kind of asset by their references, and frees what nothing uses after every scene load.
template <class T>
class AssetsDownloader : public engine::Living {
public:
    using Handle = engine::Task<T>;
    using Loader = std::function<Handle(const std::string& assetReference)>;

    AssetsDownloader(const engine::SceneManager& scenes, Loader loader) : _loader(std::move(loader)) {
        scenes.OnSceneLoaded().Subscribe(Life(), [](int /*scene*/) {
            engine::Log::Info("Unload Assets");
            engine::PictureCache::Current().ReleaseUnused();
        });
    }

    // The callback gets the handle when the load has ended, also if it has failed.
    void LoadAsset(const std::string& assetReference, std::function<void(const Handle&)> callback = {}) {
        const Handle handle = _loader(assetReference);
        _operations.insert_or_assign(assetReference, handle);
        const auto report = [handle, callback = std::move(callback)] { engine::Invoke(callback, handle); };
        handle.Then(Life(), [report](const T&) { report(); }, report);
    }

    // Lets go of the load, and of the caller's share in its result. A reference that is not held leaves both alone.
    void UnloadAsset(const std::string& assetReference, T& value) {
        const bool isHeld = _operations.erase(assetReference) > 0;
        engine::Log::Info("Has Key {}", engine::BoolText(isHeld));
        if (isHeld) {
            engine::Log::Info("Release");
            value = T{};
        }
    }

private:
    Loader _loader;
    std::map<std::string, Handle> _operations;
};

}  // namespace core
