import QtQuick
import Quibblix.Ui

// The framed surface of a popup or a panel, with the skin's drop shadow.
Item {
    id: panel
    default property alias content: body.data
    property alias radius: surface.radius
    property int padding: Style.padding
    implicitWidth: body.childrenRect.width + 2 * padding
    implicitHeight: body.childrenRect.height + 2 * padding

    Rectangle {
        anchors.fill: surface
        anchors.leftMargin: Skins.role.ButtonShadowDistance.x
        anchors.rightMargin: -Skins.role.ButtonShadowDistance.x
        anchors.topMargin: Skins.role.ButtonShadowDistance.y
        anchors.bottomMargin: -Skins.role.ButtonShadowDistance.y
        radius: surface.radius
        color: Skins.role.ButtonShadowColor
        visible: Skins.role.ButtonShadowEnabled
    }
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: Style.radius
        color: Skins.role.PopupBackgroundColor
        border.width: 2
        border.color: Skins.role.PopupFrameColor
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.margins: panel.padding
    }
}
