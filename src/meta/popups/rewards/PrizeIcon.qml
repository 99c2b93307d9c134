import QtQuick
import Quillory.Engine

// The picture of the currency whose code is its phase.
Animator {
    id: icon

    // Whether cash and coins come as a heap, and not as a single note or coin.
    property bool heaped: true
    property alias resolution: picture.resolution
    readonly property var pictures: ["icons/gift.svg", heaped ? "props/cash_stack.svg" : "icons/cash.svg",
        heaped ? "props/coins_2.svg" : "icons/coin.svg", "icons/star.svg", "icons/heart.svg", "icons/gp.svg",
        "icons/light_bulb.svg", "icons/target.svg", "icons/wand.svg"]

    Picture { id: picture; objectName: "prizeIcon"; anchors.fill: parent; source: icon.pictures[icon.phase] ?? icon.pictures[0] }
}
