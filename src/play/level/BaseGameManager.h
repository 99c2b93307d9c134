#pragma once

#include "core/audio/MusicManager.h"
#include "play/level/BaseCrosswordManager.h"
#include "play/wheel/DrawLine.h"

namespace play {

// What the two play screens share: the music, the panel that blocks them, and the grid's part of a win.
class BaseGameManager : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Node* blockScreenPanel MEMBER _blockScreenPanel REQUIRED)
    Q_PROPERTY(play::DrawLine* lineRenderer MEMBER _lineRenderer REQUIRED)
    Q_PROPERTY(play::CrosswordPanelView* crosswordPanel MEMBER _crosswordPanel REQUIRED)
    Q_PROPERTY(engine::Node* bottomPanel MEMBER _bottomPanel REQUIRED)

public:
    using Component::Component;

protected:
    void Awake() override;

    // The screen is blocked and the line is gone when this is called.
    virtual void OnCompleteLevel() = 0;
    virtual void OnCellWinAnimationEnd() {}
    virtual void OnChangeGameScreenSettings(const core::ChangeGameScreenSignal& settings);

    void BlockScreenPanel(bool status) { _blockScreenPanel->SetActive(status); }
    void ShowLine(bool shown);
    // Every letter sparkles, each in its own time.
    engine::Task<> LettersWinAnimation();
    // Ends when the genius-points flights under way have reached their counter, or when it is time to go on all the
    // same: a counter that is gone never says so.
    engine::Task<> GpFlightsLanded();

    core::MusicManager& Music() const { return Services().Resolve<core::MusicManager>(); }

private:
    engine::Task<> WinAnimation(LetterController* cell);

    engine::Node* _blockScreenPanel = nullptr;
    DrawLine* _lineRenderer = nullptr;
    CrosswordPanelView* _crosswordPanel = nullptr;
    engine::Node* _bottomPanel = nullptr;
    int _gpFlights = 0;
};

}  // namespace play
