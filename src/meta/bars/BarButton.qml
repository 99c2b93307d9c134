import QtQuick
import Quillory.Engine

// A button of the map's bottom bar: a picture that stands out over the bar's edge, and a caption.
IconButton {
    id: button

    property alias picture: picture.source
    property alias pictureRotation: picture.rotation

    width: 220
    height: 220

    Panel { x: 24; y: 8; width: 172; height: 164; radius: 52; color: Theme.cream; borderWidth: 7; borderColor: Theme.gold; lip: 10; shadow: 10 }
    Picture { id: picture; x: 48; y: 23; width: 124; height: width }
    Label { y: 168; width: parent.width; style: Theme.caption; size: 38; text: button.text }
}
