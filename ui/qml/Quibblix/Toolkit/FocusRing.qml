import QtQuick
import Quibblix.Ui

// The ring drawn around a component that has the keyboard focus: outside its shape, in the
// colour that stands out from the window background, so it is seen on any skin.
Rectangle {
    property Rectangle target: parent as Rectangle
    property real gap: 3
    anchors.fill: target
    anchors.margins: -gap - Style.focusWidth
    radius: target ? target.radius + gap + Style.focusWidth : Style.radius
    color: "transparent"
    border.width: Style.focusWidth
    border.color: Skins.role.BackgroundColorI
    visible: target && target.activeFocus
}
