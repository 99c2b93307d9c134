#pragma once

namespace core {

// The contract between whoever opens a popup and the popup: plain data and callbacks, made anew for each showing.
struct BasePopupModel {
    virtual ~BasePopupModel() = default;
};

}  // namespace core
