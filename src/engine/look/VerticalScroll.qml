import QtQuick
import Quillory.Engine

// Scrolls what is put inside it, by drag and by mouse wheel.
ScrollView {
    id: view

    default property alias items: content.data
    property real contentHeight: content.childrenRect.height
    property alias interactive: flickable.interactive

    content: content
    clip: true
    onOffsetChanged: if (flickable.contentY !== offset) flickable.contentY = offset

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: content.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        maximumFlickVelocity: 9000
        flickDeceleration: 5000
        onContentYChanged: view.offset = contentY

        Node { id: content; width: view.width; height: view.contentHeight }

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            enabled: flickable.interactive
            onWheel: event => view.scrollBy(-1.5 * event.angleDelta.y)
        }
    }
}
