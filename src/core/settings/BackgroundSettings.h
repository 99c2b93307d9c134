#pragma once

#include <vector>

#include "core/settings/SettingsFile.h"
#include "engine/base/Math.h"

namespace core {

struct BackgroundData {
    // Of the open cells, and also of the swipe line, the wheel and the bonus-word badge.
    engine::Color ceilColor = Qt::white;
    engine::Color closedCeilColor = Qt::white;
    int level = 0;
};

// The colours of the cells. A level takes the first row that names it, or else the first row of all, so that
// the file holds a row for each level that is to look different from the first.
class BackgroundSettings {
public:
    explicit BackgroundSettings(const DataRow& file = ReadSettingsFile("backgrounds.json"));

    engine::Color GetCeilColorForLevel(int level) const { return RowFor(level).ceilColor; }
    engine::Color GetClosedCeilColorForLevel(int level) const { return RowFor(level).closedCeilColor; }

private:
    BackgroundData RowFor(int level) const;

    std::vector<BackgroundData> _backgrounds;
};

}  // namespace core
