import QtQuick
import Quillory.Meta

// The music and sound switches, across a popup's card.
AudioSwitches {
    width: parent.width
    height: rows.height
    musicToggle: music
    soundToggle: sound

    Column {
        id: rows
        width: parent.width
        spacing: 24

        SettingRow {
            id: music
            objectName: "music"
            width: rows.width
            text: "Music"
            glyph: "glyphs/music.svg"
            glyphOff: "glyphs/music_off.svg"
        }
        SettingRow {
            id: sound
            objectName: "sound"
            width: rows.width
            text: "Sounds"
            glyph: "glyphs/sound.svg"
            glyphOff: "glyphs/sound_off.svg"
        }
    }
}
