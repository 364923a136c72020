pragma Singleton
import QtQuick

// Sizes and timings shared by the components; every colour comes from the current skin.
QtObject {
    readonly property int radius: 12
    readonly property int smallRadius: 6
    readonly property int spacing: 12
    readonly property int padding: 16
    readonly property int controlHeight: 48
    readonly property int focusWidth: 3
    readonly property int fontSize: 17
    readonly property int smallFontSize: 13
    readonly property int headingFontSize: 22
    readonly property int shortAnimation: 120
    readonly property int longPressMs: 600
}
