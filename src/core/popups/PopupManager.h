#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/popups/BasePopupModel.h"
#include "core/popups/PopupNames.h"
#include "engine/base/Container.h"
#include "engine/base/Event.h"
#include "engine/base/Observable.h"
#include "engine/time/Clock.h"

namespace core {

class BasePopupController;

struct PopupObjectData {
    PopupKey PopupName;
    std::string PopupAssetReference;
};

struct PopupPreloadProgress {
    float loaded = 0;
    // In unscaled time.
    engine::Seconds startTime{};
    PopupKey popup{};
    int total = 0;
};

// Opens and hides popups by name. Each is made once, on its preload or first showing, and kept for the run.
class PopupManager : public engine::Living {
public:
    PopupManager(const std::vector<PopupObjectData>& popupsRefs, std::vector<PopupKey> popupsToPreload,
                 const engine::Container& container);

    const engine::Observable<PopupPreloadProgress>& PreloadedPopupsProgress() const { return _preloadedPopupsProgress; }

    // Show requests are queued until this has run. A popup that fails to load is logged and passed over.
    engine::Task<> PreloadPopups();

    // The task ends when the popup has begun to show, or at once if the request is queued or names no popup. A popup
    // whose prize is still coming out is seen to the end before another opens over it.
    engine::Task<> ShowPopup(PopupKey name, std::shared_ptr<BasePopupModel> model, bool hideOthers = false);

    // Ends when the popup has finished its entrance and stands whole, or has been hidden; at once if it is not open.
    engine::Task<> Entered(PopupKey name) const;

    // Makes the popups ahead of their first showing, one in a frame, so that no frame pays for more than one of them
    // and their showings cost no more than any later one.
    engine::Task<> Prepare(std::vector<PopupKey> names);

    // Also takes back a request for the popup that is still waiting for it to load.
    void HidePopup(PopupKey popupName);
    void HideAllPopupWithAnimation(PopupKey name);

    bool IsOpen(PopupKey name) const { return _activePopups.contains(name); }
    bool IsAnyOpen() const { return !_activePopups.empty(); }
    // Whether an open popup with a vignette lies over the scene, which then shows nothing of its own card-like
    // panels beside it. Told after every showing and hiding.
    bool CoversScene() const;
    const engine::Event<>& OnStackChanged() const { return _onStackChanged; }

    // The one line that goes by itself.
    void ShowNotice(std::string text);

private:
    struct ShowRequest {
        PopupKey name;
        std::shared_ptr<BasePopupModel> model;
        bool hideOthers;
    };

    engine::Task<BasePopupController*> PreloadPopup(PopupKey target);
    void LoadCompleted(BasePopupController& popup, std::shared_ptr<BasePopupModel> model);
    void ReleaseQueuedPopupRequests();
    bool IsHeldBack(PopupKey name) const;
    // Hides each open popup that lies under another one with a vignette, and brings back those that no longer do.
    void Restack();

    const engine::Container& _container;
    std::map<PopupKey, std::string> _popupsRefs;
    std::vector<PopupKey> _popupsToPreload;
    std::map<PopupKey, BasePopupController*> _instantiatedPopups;
    std::set<PopupKey> _activePopups;
    // Those that were asked for and have not been hidden since; one that is still loading shows only if it is here.
    std::set<PopupKey> _awaitedPopups;
    bool _isPopupsPreloaded = false;
    std::deque<ShowRequest> _queuedShowPopupRequests;
    engine::Observable<PopupPreloadProgress> _preloadedPopupsProgress;
    engine::Event<> _onStackChanged;
};

}  // namespace core
