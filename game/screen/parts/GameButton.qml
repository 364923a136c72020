import QtQuick
import Quibblix.Ui
import Quibblix.Toolkit

// A round-cornered button of the game screen. It never takes the keyboard focus: the keys belong
// to the letters. Holding it emits longClicked instead of clicked.
Rectangle {
    id: button
    property alias text: label.text
    property bool primary: false
    property real u: 1
    property alias label: label
    signal clicked()
    signal longClicked()
    // A screen reader reads the label; a button that shows a sign says what it does instead.
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: clicked()
    implicitHeight: 48 * u
    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 28 * u)
    radius: height / 2
    readonly property color base: primary ? Skins.role.PrimaryColor : Skins.role.ButtonBackgroundColor
    color: mouse.pressed ? Qt.darker(base, 1.25) : mouse.containsMouse ? Qt.lighter(base, 1.08) : base
    opacity: enabled ? 1 : 0.45

    Text {
        id: label
        anchors.centerIn: parent
        color: button.primary ? Skins.role.PrimaryColorI : Skins.role.ButtonTextColor
        font.pixelSize: 18 * button.u
        font.bold: true
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        pressAndHoldInterval: Style.longPressMs
        onClicked: button.clicked()
        onPressAndHold: button.longClicked()
    }
}
