#include <QCoreApplication>
#include <QProcess>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "game/Soak.h"
#include "support/engine/Headless.h"

namespace {

// Far longer than anything takes; it only turns a hang into a failure.
constexpr int kPatienceMs = 120'000;

// A line of the autoplayer's. It spends nothing but light bulbs, so none of this may ever go down.
struct Progress {
    std::pair<int, int> levelsAndCells;
    int geniusPoints = 0;
    int coins = 0;
};

class Kill : public testing::TestWithParam<int> {
protected:
    void Start(QProcess& process, const QString& program, QStringList arguments = {}) const {
        // The desktop's keychain and speakers are out of its reach, and what it cannot clear up goes with the test.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        environment.insert("TMPDIR", _litter.Path().c_str());
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments << _dataDir.Path().c_str());
    }

    void KillWithin(QProcess& process, int milliseconds) {
        ASSERT_FALSE(process.waitForFinished(static_cast<int>(_random() % milliseconds)))
            << "It has ended by itself: " << process.readAllStandardError().toStdString();
        process.kill();
        ASSERT_TRUE(process.waitForFinished(kPatienceMs));
    }

    void CheckReport(const QByteArray& line) {
        Progress now;
        std::istringstream figures(line.toStdString());
        ASSERT_TRUE(figures >> now.levelsAndCells.first >> now.levelsAndCells.second >> now.geniusPoints >> now.coins);
        EXPECT_GE(now.levelsAndCells, answered.levelsAndCells);
        EXPECT_GE(now.geniusPoints, answered.geniusPoints);
        EXPECT_GE(now.coins, answered.coins);
        answered = now;
    }

    void KillInMidPlay() {
        QProcess player;
        Start(player, "autoplayer");
        for (auto moves = 2 + _random() % 4; moves > 0; --moves) {
            while (!player.canReadLine()) {
                ASSERT_TRUE(player.waitForReadyRead(kPatienceMs)) << player.readAllStandardError().toStdString();
            }
            CheckReport(player.readLine());
        }
        KillWithin(player, 300);
        while (player.canReadLine()) {
            CheckReport(player.readLine());
        }
    }

    // It logs in, starts the level and restores it, and counts it if the kill before came during its win.
    void KillTheGameAsItStarts() {
        QProcess game;
        Start(game, "quillory", {"--data-dir"});
        KillWithin(game, 2000);
    }

    Progress answered;

private:
    test::TemporaryFolder _dataDir;
    test::TemporaryFolder _litter;
    std::mt19937 _random{static_cast<unsigned>(GetParam())};
};

TEST_P(Kill, LosesNothingThatWasAnswered) {
    for (int round = test::IsSoak() ? 20 : 3; round > 0 && !HasFailure(); --round) {
        KillInMidPlay();
        KillTheGameAsItStarts();
    }
    KillInMidPlay();
    EXPECT_GT(answered.geniusPoints, 0);
}

INSTANTIATE_TEST_SUITE_P(Soak, Kill, testing::Range(0, test::IsSoak() ? 5 : 1));

}  // namespace
