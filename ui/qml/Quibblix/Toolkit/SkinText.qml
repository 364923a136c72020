import QtQuick
import Quibblix.Ui

// Text in a role of the skin; by default the text colour that reads on the window background.
Text {
    property string role: "BackgroundColorI"
    color: Skins.role[role]
    font.pixelSize: Style.fontSize
    wrapMode: Text.WordWrap
}
