import QtQuick
import Quibblix.Ui
import Quibblix.Ui.Elements

// A button in the skin's button colours. Holding it emits longClicked instead of clicked. Bound
// to a controller's ButtonElement through `element`, it shows the element's label and state and
// reports its clicks there. Space and Enter press it from the keyboard; a click leaves the focus
// where it was, so the ring shows only where the keyboard put it. Made of plain items, like the
// other components of the first window, so that the start needs no control style.
Item {
    id: button
    property ButtonElement element: null
    property string text: element ? element.label.text : ""
    property alias font: label.font
    // Drawn in the primary colour with the inverse text: for the one main action of a window.
    property bool primary: false
    // Only outlined: for the quieter choice next to a main action, such as Cancel.
    property bool outlined: false
    readonly property real radius: height / 2
    readonly property bool down: mouse.pressed && mouse.containsPress
    readonly property bool hovered: mouse.containsMouse
    signal clicked()
    signal longClicked()

    visible: element ? element.visible : true
    enabled: element ? element.interactable : true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    implicitHeight: Style.controlHeight
    implicitWidth: Math.max(120, label.implicitWidth + 8)

    onClicked: if (element) element.Click()
    onLongClicked: if (element) element.LongClick()
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    SeamlessRectangle {
        anchors.fill: face
        anchors.leftMargin: Skins.role.ButtonShadowDistance.x
        anchors.rightMargin: -Skins.role.ButtonShadowDistance.x
        anchors.topMargin: Skins.role.ButtonShadowDistance.y
        anchors.bottomMargin: -Skins.role.ButtonShadowDistance.y
        radius: face.radius
        color: Skins.role.ButtonShadowColor
        visible: Skins.role.ButtonShadowEnabled && !button.down && !button.outlined
    }
    SeamlessRectangle {
        id: face
        anchors.fill: parent
        radius: button.radius
        readonly property color base: button.primary ? Skins.role.PrimaryColor : Skins.role.ButtonBackgroundColor
        readonly property color fill: button.down ? Qt.darker(base, 1.25) : button.hovered ? Qt.lighter(base, 1.1) : base
        color: button.outlined ? (button.down ? Qt.rgba(fill.r, fill.g, fill.b, 0.25) : "transparent") : fill
        border.width: button.outlined ? 2 : 0
        border.color: base
        opacity: button.enabled ? 1 : 0.45
        Behavior on color { ColorAnimation { duration: Style.shortAnimation } }
    }
    FocusRing { target: face; visible: button.activeFocus }
    Text {
        id: label
        anchors.fill: parent
        leftPadding: Style.padding
        rightPadding: Style.padding
        text: button.text
        font.pixelSize: Style.fontSize
        font.bold: true
        color: button.outlined ? Skins.role.BackgroundColorI : button.primary ? Skins.role.PrimaryColorI : Skins.role.ButtonTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A label too long for a narrow phone's half-width button shrinks to the small text size
        // before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.min(font.pixelSize, Style.smallFontSize)
        elide: Text.ElideRight
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
        onPressAndHold: button.longClicked()
    }
}
