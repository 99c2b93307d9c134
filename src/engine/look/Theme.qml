pragma Singleton
import QtQuick
import Quillory.Engine

// The game's colours, type and button styles.
QtObject {
    id: theme

    readonly property color ink: "#2B2D5B"
    readonly property color softInk: "#6F6C96"
    readonly property color night: "#17143A"
    readonly property color cream: "#FFF8EA"
    readonly property color sand: "#F6E7C8"
    readonly property color green: "#46C25A"
    readonly property color blue: "#2F9BF4"
    readonly property color orange: "#FF9F2E"
    readonly property color purple: "#7C5CFA"
    readonly property color coral: "#FF5D6C"
    readonly property color gold: "#FFC933"
    readonly property color grey: "#B4B3C9"
    // The dark, see-through plate under counters and captions that lie on a picture.
    readonly property color glass: "#992B2D5B"

    // A button's colour says what it does.
    readonly property color confirmButton: green
    readonly property color plainButton: blue
    readonly property color rewardButton: orange
    readonly property color closeButton: coral
    readonly property color disabledButton: grey
    readonly property real buttonLip: 12
    readonly property real buttonGloss: 0.7
    readonly property real pressedScale: 0.93
    readonly property int pressDuration: 70

    // The room between the edge of the screen and a control.
    readonly property real margin: 32

    // White with an outline: on pictures and on colour.
    readonly property TextStyle display: TextStyle { size: 116; weight: 0.04; outline: 0.08; drop: 0.06; outlineColor: theme.ink }
    readonly property TextStyle title: TextStyle { size: 72; weight: 0.04; outline: 0.07; drop: 0.05; outlineColor: theme.ink }
    readonly property TextStyle button: TextStyle { size: 58; weight: 0.035; outline: 0.06; drop: 0.04; outlineColor: theme.ink }
    readonly property TextStyle caption: TextStyle { size: 42; weight: 0.03; outline: 0.09; drop: 0.03; outlineColor: theme.ink }

    // Plain white: on dark plates and on tiles.
    readonly property TextStyle counter: TextStyle { size: 44; weight: 0.03 }
    readonly property TextStyle letter: TextStyle { size: 96; weight: 0.05 }

    // Ink: on cream cards.
    readonly property TextStyle heading: TextStyle { size: 60; weight: 0.03; color: theme.ink }
    readonly property TextStyle body: TextStyle { size: 46; color: theme.ink }
    readonly property TextStyle note: TextStyle { size: 36; color: theme.softInk }
}
