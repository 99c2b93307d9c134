#pragma once

namespace core {

// What an open popup switches off on the path map. A scene that holds such a map binds it under this type.
struct PathMapSwitches {
    void SetBlocked(bool blocked) { ScrollingEnabled = IsClickEnabled = !blocked; }

    bool ScrollingEnabled = true;
    bool IsClickEnabled = true;
};

}  // namespace core
