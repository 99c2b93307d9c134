/*
 * Follows the pointer while enabled to highlight the link under it, and opens that link's address
 * on a click. A link's index in the label is also its index in urlLinks.
 */
#include "engine/utils/OpenHyperlinks.h"

#include <QDesktopServices>

#include "engine/base/Log.h"

namespace engine {

void OpenHyperlinks::OnEnable() {
    Input::Current().OnPointerMove().Subscribe(WhileEnabled(), [this](PointerEvent event) { Hover(event.position); });
    _area->OnClick(WhileEnabled(), [this] { Open(Input::Current().PointerPosition()); });
}

void OpenHyperlinks::Hover(Vec2 position) {
    const std::optional<int> link = _label->LinkAt(position);
    // Stores the new link, and recolours only when it differs from the last.
    if (std::exchange(pCurrentLink, link) != link) {
        _label->HighlightLink(doesColorChangeOnHover ? link : std::nullopt, hoverColor);
    }
}

void OpenHyperlinks::Open(Vec2 position) const {
    // Looked up afresh, so a click without a move before it still finds its link.
    const std::optional<int> index = _label->LinkAt(position);
    if (!index) {
        return;
    }
    const TextLink& link = _label->Links().at(*index);
    Log::Info("id: {0}, text: {1}", link.id.toStdString(), link.text.toStdString());
    if (*index >= urlLinks.size()) {
        Log::Warning("[OpenHyperlinks] Link {} has no address", *index);
        return;
    }
    Log::Info("url: {0}", urlLinks[*index].toStdString());
    QDesktopServices::openUrl(QUrl(urlLinks[*index]));
}

}  // namespace engine
