import QtQuick
import Quillory.Engine

// The picture of the currency whose code is its phase.
Animator {
    id: icon

    readonly property var pictures: ["icons/gift.svg", "props/cash_stack.svg", "props/coins_2.svg", "icons/star.svg", "icons/heart.svg",
        "icons/gp.svg", "icons/light_bulb.svg", "icons/target.svg", "icons/wand.svg"]

    Picture { objectName: "prizeIcon"; anchors.fill: parent; source: icon.pictures[icon.phase] ?? icon.pictures[0] }
}
