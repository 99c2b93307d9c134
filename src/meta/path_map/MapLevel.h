#pragma once

#include "core/popups/PathMapSwitches.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace meta {

enum class StarsType { Separated, Solid };

// The marker of one level on the path map.
class MapLevel : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::PointerArea* area MEMBER _area REQUIRED)
    // Each is shown in one of the three states.
    Q_PROPERTY(engine::Node* lock MEMBER Lock REQUIRED)
    Q_PROPERTY(engine::Node* complete MEMBER Complete REQUIRED)
    Q_PROPERTY(engine::Node* currentLevelEffect MEMBER currentLevelEffect REQUIRED)
    // Two ways to show the stars, both of which bind to starsCount.
    Q_PROPERTY(engine::Node* starsHoster MEMBER StarsHoster REQUIRED)
    Q_PROPERTY(engine::Node* solidStarsHoster MEMBER SolidStarsHoster REQUIRED)
    Q_PROPERTY(int starsCount MEMBER StarsCount NOTIFY starsCountChanged)
    Q_PROPERTY(double overScale MEMBER OverScale)
    Q_PROPERTY(double clickScale MEMBER ClickScale)
    // A scene that opens when the character arrives here, if any.
    Q_PROPERTY(QString sceneName MEMBER SceneName)

public:
    static constexpr int kMostStars = 3;

    const engine::Event<int>& Selected() const { return _selected; }

    void UpdateState(bool isLocked, bool isComplete);
    void UpdateStars(int starsCount);
    void UpdateStarsType(StarsType type, bool starsEnabled);

    int Number = 0;
    bool IsLocked = false;
    bool IsComplete = false;
    int StarsCount = 0;
    QString SceneName;
    engine::Node* Complete = nullptr;

Q_SIGNALS:
    void starsCountChanged();

protected:
    void Awake() override { _baseScale = Scale(); }
    void OnEnable() override;
    void OnDisable() override { SetScale(_baseScale); }

private:
    void FollowPointer(engine::Vec2 position);
    void OnTap();

    engine::Injected<core::PathMapSwitches> _switches{this};
    engine::PointerArea* _area = nullptr;
    engine::Node* Lock = nullptr;
    engine::Node* currentLevelEffect = nullptr;
    engine::Node* StarsHoster = nullptr;
    engine::Node* SolidStarsHoster = nullptr;
    double OverScale = 1.05;
    double ClickScale = 0.95;
    double _baseScale = 1;
    // Where the press began, for as long as it can still become a tap.
    std::optional<engine::Vec2> _pressedAt;
    engine::Event<int> _selected;
};

// Numbers a marker.
class LevelValueSetter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::MapLevel* mapLevel MEMBER _mapLevel REQUIRED)
    Q_PROPERTY(engine::Label* numberText MEMBER _numberText REQUIRED)
    Q_PROPERTY(engine::Label* numberTextLocked MEMBER _numberTextLocked REQUIRED)
    Q_PROPERTY(engine::Label* numberTextCompleted MEMBER _numberTextCompleted REQUIRED)
    Q_PROPERTY(engine::Node* complete MEMBER _complete REQUIRED)

public:
    void Init(int level) const { SetNumber(level); }
    void SetNumber(int number) const;
    // The point that is placed on the path.
    engine::Node& GetWaypoint() { return *this; }
    MapLevel& Marker() const { return *_mapLevel; }
    void SetCompleteGO() const { _mapLevel->Complete = _complete; }

private:
    MapLevel* _mapLevel = nullptr;
    engine::Label* _numberText = nullptr;
    engine::Label* _numberTextLocked = nullptr;
    engine::Label* _numberTextCompleted = nullptr;
    engine::Node* _complete = nullptr;
};

}  // namespace meta
