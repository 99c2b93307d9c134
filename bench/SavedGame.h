#pragma once

#include <QTemporaryDir>
#include <filesystem>

namespace bench {

// The data folder of a guest who has done the tutorials, has collected today's bonus and has hearts to spare.
class SavedGame {
public:
    // The first that no tutorial interrupts.
    static constexpr int kFirstFreeLevel = 6;

    explicit SavedGame(int nextLevel);

    std::filesystem::path Path() const { return _folder.path().toStdString(); }

private:
    QTemporaryDir _folder;
};

}  // namespace bench
