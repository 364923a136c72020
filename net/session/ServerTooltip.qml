import QtQuick
import Quibblix.Net
import Quibblix.Root

// The status line, over every window near the top: a rounded panel in the colour of its kind
// with the text on it, as opaque as the tooltip's fade.
Item {
    id: view
    required property ServerTooltip controller
    anchors.fill: parent

    Rectangle {
        objectName: "TooltipBackground"
        visible: view.controller.TooltipBackground.visible && opacity > 0
        opacity: view.controller.TooltipBackground.opacity
        color: view.controller.TooltipBackground.color
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 56 * InterfaceScaler.scaleFactor }
        width: Math.min(parent.width - 24 * InterfaceScaler.scaleFactor, label.implicitWidth + 32 * InterfaceScaler.scaleFactor)
        height: label.implicitHeight + 16 * InterfaceScaler.scaleFactor
        radius: 10 * InterfaceScaler.scaleFactor
        Text {
            id: label
            objectName: "TooltipText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, view.width - 56 * InterfaceScaler.scaleFactor)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: view.controller.TooltipText.text
            color: view.controller.TooltipText.color
            font.pixelSize: 16 * InterfaceScaler.scaleFactor
            font.bold: true
        }
    }
}
