#pragma once

#include "engine/input/PointerArea.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace engine {

// Opens the links of a label in the browser, and colours the one under the pointer.
class OpenHyperlinks : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* label MEMBER _label REQUIRED)
    Q_PROPERTY(engine::PointerArea* area MEMBER _area REQUIRED)
    Q_PROPERTY(bool doesColorChangeOnHover MEMBER doesColorChangeOnHover)
    Q_PROPERTY(QColor hoverColor MEMBER hoverColor)
    // One address for each link, in the order of the text.
    Q_PROPERTY(QStringList urlLinks MEMBER urlLinks)

public:
    using Component::Component;

    bool isLinkHighlighted() const { return pCurrentLink.has_value(); }

    bool doesColorChangeOnHover = true;
    QColor hoverColor{60, 120, 255};
    QStringList urlLinks;

protected:
    void OnEnable() override;

private:
    void Hover(Vec2 position);
    void Open(Vec2 position) const;

    Label* _label = nullptr;
    PointerArea* _area = nullptr;
    std::optional<int> pCurrentLink;
};

}  // namespace engine
