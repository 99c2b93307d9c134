import QtQuick
import Quillory.Engine
import Quillory.Meta
import Quillory.App

Node {
    anchors.fill: parent

    MapSceneMonoInstaller {}
    WorldMapScreen {}
}
