import QtQuick
import Quillory.Engine
import Quillory.Play
import Quillory.App

Node {
    anchors.fill: parent

    GameSceneMonoInstaller { crosswordManager: screen.crosswordManager; crosswordPanelController: screen.grid }
    LevelScreen { id: screen }
}
