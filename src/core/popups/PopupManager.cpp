/*
 * Turns requests by name into popups on the stage. A request waits in the queue until the preload
 * has run, then loads its popup, waits while another open popup holds it back, and begins the
 * showing. The name in _awaitedPopups carries it through these suspensions: hiding takes the name
 * out, and a request that resumes without it ends without showing. When a popup is shown or
 * hidden, Restack works out anew which open popups are covered and raises the change event.
 */
#include "core/popups/PopupManager.h"

#include "core/popups/BasePopupController.h"
#include "core/popups/models/NoticeModels.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "engine/time/Clock.h"

namespace core {

PopupManager::PopupManager(const std::vector<PopupObjectData>& popupsRefs, std::vector<PopupKey> popupsToPreload,
                           const engine::Container& container)
    : _container(container), _popupsToPreload(std::move(popupsToPreload)) {
    for (const PopupObjectData& row : popupsRefs) {
        // If a name comes twice, the first row stays, as emplace does not overwrite.
        _popupsRefs.emplace(row.PopupName, row.PopupAssetReference);
    }
}

engine::Task<> PopupManager::PreloadPopups() {
    PopupPreloadProgress progress{.total = static_cast<int>(_popupsToPreload.size())};
    for (const PopupKey name : _popupsToPreload) {
        // The first load also warms the loader up, so the timing starts again after it.
        if (progress.loaded <= 1) {
            // Set before the first and the second popup: once three are loaded, the time since
            // then covers two loads.
            progress.startTime = engine::Clock::Current().UnscaledNow();
        }
        progress.popup = name;
        _preloadedPopupsProgress.SetAndNotify(progress);
        try {
            co_await PreloadPopup(name);
        } catch (const std::exception& error) {
            engine::Log::Error("[PopupManager] {}", error.what());
        }
        // A popup that failed counts too, so this tells how many have been tried, not how many are
        // ready.
        ++progress.loaded;
    }
    // Set before the release, or ShowPopup would put each request back into the queue.
    _isPopupsPreloaded = true;
    ReleaseQueuedPopupRequests();
}

engine::Task<> PopupManager::ShowPopup(PopupKey name, std::shared_ptr<BasePopupModel> model, bool hideOthers) {
    if (!_isPopupsPreloaded) {
        _queuedShowPopupRequests.push_back({name, std::move(model), hideOthers});
        co_return;
    }
    if (hideOthers) {
        HideAllPopupWithAnimation(name);
    }
    // Entered before the load suspends, so that a HidePopup in the meantime has something to take
    // back.
    _awaitedPopups.insert(name);
    BasePopupController* popup = co_await PreloadPopup(name);
    // Both conditions are asked again after each delay: the other popup may let go, or this
    // request may be withdrawn.
    while (popup && _awaitedPopups.contains(name) && IsHeldBack(name)) {
        co_await engine::Delay(engine::Seconds::zero());
    }
    if (popup && _awaitedPopups.contains(name)) {
        LoadCompleted(*popup, std::move(model));
    }
}

engine::Task<> PopupManager::Entered(PopupKey name) const {
    const auto found = _instantiatedPopups.find(name);
    return IsOpen(name) && found != _instantiatedPopups.end() ? found->second->Entered() : engine::CompletedTask();
}

engine::Task<> PopupManager::Prepare(std::vector<PopupKey> names) {
    for (const PopupKey name : names) {
        if (_instantiatedPopups.contains(name)) {
            continue;
        }
        try {
            co_await PreloadPopup(name);
        } catch (const std::exception& error) {
            engine::Log::Error("[PopupManager] {}", error.what());
        }
        co_await engine::Delay(engine::Seconds::zero());
    }
}

void PopupManager::HidePopup(PopupKey popupName) {
    // The queue and the awaited names are cleared before the popup is looked up, because a request
    // can be pending for a popup that has not been made yet.
    std::erase_if(_queuedShowPopupRequests,
                  [popupName](const ShowRequest& request) { return request.name == popupName; });
    _awaitedPopups.erase(popupName);
    const auto found = _instantiatedPopups.find(popupName);
    if (found == _instantiatedPopups.end()) {
        engine::Log::Info("Pop up is null {}", NameOf(popupName));
        return;
    }
    _activePopups.erase(popupName);
    found->second->EndShowing();
    Restack();
}

void PopupManager::HideAllPopupWithAnimation(PopupKey name) {
    // Requests that are still loading are withdrawn as well, or they would open later beside the
    // popup that is to stand alone.
    std::erase_if(_awaitedPopups, [name](PopupKey other) { return other != name; });
    // Walks a copy, because HidePopup erases from the set itself.
    for (const PopupKey open : std::set(_activePopups)) {
        if (open != name) {
            HidePopup(open);
        }
    }
}

void PopupManager::ShowNotice(std::string text) {
    ShowPopup(PopupNames::LEVEL_LOCKED_POUP, std::make_shared<LevelLockedPopupModel>(std::move(text)));
}

engine::Task<BasePopupController*> PopupManager::PreloadPopup(PopupKey target) {
    const auto reference = _popupsRefs.find(target);
    if (reference == _popupsRefs.end()) {
        co_return nullptr;
    }
    // Requests that come during the load all wait for it, and the first of them makes the popup.
    QQmlComponent* blueprint = co_await engine::Templates::Current().Load(reference->second);
    // Asked after the load, not before it: another request may have made the popup during the
    // suspension.
    if (!_instantiatedPopups.contains(target)) {
        engine::Node& object = engine::Templates::Create(*blueprint, engine::Stage::Current().PopupLayer());
        object.SetActive(false);
        // Throws std::bad_cast if the root of the template is not a popup controller.
        auto& popup = dynamic_cast<BasePopupController&>(object);
        popup.SetPopupName(target);
        engine::Component::Activate(popup, _container);
        popup.CachedData();
        _instantiatedPopups.emplace(target, &popup);
    }
    co_return _instantiatedPopups.at(target);
}

void PopupManager::LoadCompleted(BasePopupController& popup, std::shared_ptr<BasePopupModel> model) {
    // Entered first, so that IsOpen already holds for whatever BeginShowing runs.
    _activePopups.insert(popup.PopupName());
    try {
        popup.BeginShowing(std::move(model));
    } catch (...) {
        // Its last showing has ended, so it would stay on the screen with dead buttons.
        HidePopup(popup.PopupName());
        throw;
    }
    Restack();
}

void PopupManager::Restack() {
    std::vector<BasePopupController*> open;
    for (const PopupKey name : _activePopups) {
        if (const auto found = _instantiatedPopups.find(name); found != _instantiatedPopups.end()) {
            open.push_back(found->second);
        }
    }
    // With A drawn below B and a vignette on B alone, A is covered and B is not. Once B has left
    // the active set, the next pass uncovers A.
    for (BasePopupController* lower : open) {
        lower->SetCovered(std::ranges::any_of(open, [lower](const BasePopupController* upper) {
            return upper != lower && upper->CoversThoseBelow() && engine::IsDrawnAbove(*upper, *lower);
        }));
    }
    _onStackChanged.Raise();
}

bool PopupManager::IsHeldBack(PopupKey name) const {
    return std::ranges::any_of(_activePopups, [this, name](PopupKey open) {
        const auto found = _instantiatedPopups.find(open);
        // A popup does not hold itself back, so one that is open can be shown again with a new
        // model.
        return open != name && found != _instantiatedPopups.end() && found->second->HoldsOthersBack();
    });
}

bool PopupManager::CoversScene() const {
    return std::ranges::any_of(_activePopups, [this](PopupKey name) {
        const auto found = _instantiatedPopups.find(name);
        return found != _instantiatedPopups.end() && found->second->CoversThoseBelow();
    });
}

void PopupManager::ReleaseQueuedPopupRequests() {
    // Walks a list of its own, since a HidePopup during the loop erases from the member queue.
    for (ShowRequest& request : std::exchange(_queuedShowPopupRequests, {})) {
        ShowPopup(request.name, std::move(request.model), request.hideOthers);
    }
}

}  // namespace core
