import QtQuick
import Quibblix.Ui as Ui

// The info popup: a framed panel at the controller's position and opacity, holding whatever a
// popup puts into it. Presses on the panel (not on its own buttons) go to the controller, which
// tells a click from a drag.
Item {
    id: root
    required property Ui.AlphaPopupWindow controller
    default property alias content: panel.content
    // What a screen reader says for the popup; pressing it there closes it, as a click does.
    property string accessibleName

    Accessible.role: Accessible.Dialog
    Accessible.name: accessibleName
    Accessible.onPressAction: controller.Close()
    x: controller.position.x
    y: controller.position.y
    width: panel.implicitWidth
    height: panel.implicitHeight
    opacity: controller.opacity

    Binding {
        target: root.controller
        property: "size"
        value: Qt.size(root.width, root.height)
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: root.controller.dragging ? Qt.ClosedHandCursor : Qt.PointingHandCursor
        onPressed: (mouse) => root.controller.PointerPressed(mapToItem(null, mouse.x, mouse.y))
        onPositionChanged: (mouse) => root.controller.PointerMoved(mapToItem(null, mouse.x, mouse.y))
        onReleased: (mouse) => root.controller.PointerReleased(mapToItem(null, mouse.x, mouse.y))
    }
    Panel {
        id: panel
        anchors.fill: parent
    }
}
