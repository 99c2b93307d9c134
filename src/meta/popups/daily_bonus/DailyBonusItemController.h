#pragma once

#include "engine/Engine.h"
#include "meta/popups/daily_bonus/DailyRewards.h"

namespace meta {

// One day of the series. It stays hidden until the reward table names it.
class DailyBonusItemController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* title MEMBER _title REQUIRED)
    Q_PROPERTY(engine::Label* rewardText MEMBER _rewardText REQUIRED)
    Q_PROPERTY(engine::Animator* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(bool isCollected READ IsCollected NOTIFY dayChanged)
    Q_PROPERTY(bool isCurrentDay READ IsCurrentDay NOTIFY dayChanged)

public:
    // Sets up the days below the node, the first of them as day 1, from the gateway's reward table.
    static void InitAll(engine::Node& days, const core::Client& client, int dayLevel);

    void Init(const DailyBonusItemModel& model);
    bool IsCollected() const { return _state == DayState::Collected; }
    bool IsCurrentDay() const { return _state == DayState::Current; }

Q_SIGNALS:
    void dayChanged();

private:
    engine::Label* _title = nullptr;
    engine::Label* _rewardText = nullptr;
    engine::Animator* _icon = nullptr;
    DayState _state = DayState::ToCome;
};

}  // namespace meta
