/*
 * Draws the swipe in two parts: one renderer joins the letters already chosen, the other runs from
 * the last of them to the finger. Both share the anchor, which is set with the list of positions
 * and must exist before the loose end can be drawn. Lifting the pointer clears only the loose end;
 * the joined letters stay until ClearUILines.
 */
#include "play/wheel/DrawLine.h"

#include "core/player/PlayerController.h"
#include "core/settings/BackgroundSettings.h"
#include "core/signals/Signals.h"

namespace play {
namespace {

// While the finger is this close to the anchor, the loose end is not redrawn.
constexpr double kShortestSegment = 0.25;

}  // namespace

void DrawLine::Awake() {
    const auto& player = Services().Resolve<core::PlayerController>().GetPlayerModel();
    player.Level().Subscribe(Life(), [this](int level) { OnChangePlayerLevel(level); });

    const engine::Input& input = engine::Input::Current();
    input.OnPointerMove().Subscribe(Life(), [this, &input](const engine::PointerEvent& event) {
        if (input.IsPointerHeld()) {
            UpdateLine(ToLocal(event.position));
        }
    });
    input.OnPointerUp().Subscribe(Life(), [this](const engine::PointerEvent&) {
        ShowLevelText(true);
        ClearLine();
    });
}

void DrawLine::StartDraw() {
    ShowLevelText(false);
    CreateLine();
}

void DrawLine::CreateLine() {
    _mainRenderer->SetColor(_lineColor);
    _mainRenderer->SetPoints({});
}

void DrawLine::DrawListPositions(const std::vector<engine::Vec2>& positions) {
    std::vector<engine::Vec2> path;
    for (const engine::Vec2 position : positions) {
        // A repeated position is drawn once, yet the anchor still takes the last one given: A, B,
        // A draws A to B and anchors at A.
        if (std::ranges::count(path, position) == 0) {
            path.push_back(position);
        }
    }
    _uiLineRenderer->SetColor(_lineColor);
    _uiLineRenderer->SetPoints(std::move(path));
    if (!positions.empty()) {
        _anchor = positions.back();
    }
}

bool DrawLine::OnCheckRemoveLetter(engine::Vec2 position) {
    std::vector<engine::Vec2> path = _uiLineRenderer->Points();
    // Going back means touching the last letter but one. With A, B, C drawn, B removes C and
    // leaves A, B with the anchor on B. The match is exact, so the position must equal the one
    // that was drawn.
    if (path.size() < 2 || position != path[path.size() - 2]) {
        return false;
    }
    Signals().Fire(core::RemoveLetterFromWheelSignal{path.back()});
    path.pop_back();
    DrawListPositions(path);
    return true;
}

void DrawLine::ClearLine() {
    _mainRenderer->SetPoints({});
    _anchor.reset();
}

void DrawLine::ClearUILines() {
    _uiLineRenderer->SetPoints({});
    _anchor.reset();
}

void DrawLine::OnChangePlayerLevel(int levelValue) {
    _lineColor = Services().Resolve<core::BackgroundSettings>().GetCeilColorForLevel(levelValue);
}

void DrawLine::UpdateLine(engine::Vec2 finger) {
    if (_anchor && engine::Distance(finger, *_anchor) > kShortestSegment) {
        _mainRenderer->SetPoints({*_anchor, finger});
    }
}

void DrawLine::ShowLevelText(bool shown) {
    // The level text is optional.
    if (_levelText) {
        _levelText->SetActive(shown);
    }
}

}  // namespace play
