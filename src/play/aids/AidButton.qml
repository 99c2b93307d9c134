import QtQuick
import Quillory.Engine

// One button of the test aids.
PillButton { width: 320; height: 112; textSize: 42; color: Theme.plainButton }
