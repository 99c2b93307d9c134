#pragma once

#include <QString>
#include <string>

namespace play {

// Letters are shown in upper case, however the level file spells them.
inline std::string Capitals(const std::string& text) {
    return QString::fromStdString(text).toUpper().toStdString();
}

}  // namespace play
