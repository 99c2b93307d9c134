#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"

namespace play {

// The line of a swipe: a path through the picked letters, and a loose end that follows the finger. It shares its
// local space with the wheel's letters.
class DrawLine : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Polyline* mainRenderer MEMBER _mainRenderer REQUIRED)
    Q_PROPERTY(engine::Polyline* uiLineRenderer MEMBER _uiLineRenderer REQUIRED)
    // Gives way while a swipe is drawn.
    Q_PROPERTY(engine::Node* levelText MEMBER _levelText)

public:
    using Component::Component;

    void StartDraw();
    void DrawListPositions(const std::vector<engine::Vec2>& positions);
    // Whether the finger has gone back to the letter before the last. If so, the last is given back.
    bool OnCheckRemoveLetter(engine::Vec2 position);

    // Ends the loose segment.
    void ClearLine();
    // Ends the path.
    void ClearUILines();

protected:
    void Awake() override;

private:
    void CreateLine();
    void OnChangePlayerLevel(int levelValue);
    void UpdateLine(engine::Vec2 finger);
    void ShowLevelText(bool shown);

    engine::Polyline* _mainRenderer = nullptr;
    engine::Polyline* _uiLineRenderer = nullptr;
    engine::Node* _levelText = nullptr;
    engine::Color _lineColor;
    // The last picked letter, where the loose segment begins.
    std::optional<engine::Vec2> _anchor;
};

}  // namespace play
