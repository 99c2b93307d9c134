import QtQuick
import Quillory.Engine
import Quillory.Play
import Quillory.App

Node {
    anchors.fill: parent

    DailyChallengeInstaller {
        crosswordManager: screen.crosswordManager
        crosswordPanelController: screen.grid
        sequenceOpenTarget: screen.chase
        dailyChallengeProgressController: screen.progress
        dailyChallengeTiers: screen.tiers
    }
    DailyChallengeScreen { id: screen }
}
