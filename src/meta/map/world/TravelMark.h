#pragma once

#include "engine/scene/Node.h"

namespace meta {

// Tells a look where its levels lie on the player's journey: behind, around or ahead of the level reached.
class TravelMark : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool passed MEMBER _passed NOTIFY changed)
    Q_PROPERTY(bool current READ IsCurrent NOTIFY changed)
    Q_PROPERTY(bool ahead MEMBER _ahead NOTIFY changed)

public:
    void Place(int firstLevel, int lastLevel, int reachedLevel) {
        _passed = lastLevel < reachedLevel;
        _ahead = firstLevel > reachedLevel;
        Q_EMIT changed();
    }

    bool IsCurrent() const { return !_passed && !_ahead; }

Q_SIGNALS:
    void changed();

private:
    bool _passed = false;
    bool _ahead = true;
};

}  // namespace meta
