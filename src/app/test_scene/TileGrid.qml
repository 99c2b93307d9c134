import QtQuick

// A grid that tells its tiles how large to be.
Grid {
    property size cellSize
}
