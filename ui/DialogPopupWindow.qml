pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.I18n
import Quibblix.Ui
import Quibblix.Ui as Ui

// The question popup: the window below is dimmed and takes no clicks, and Tab moves only between
// the answers; the texts of the question (the first one as its title) and its answers. Enter
// answers with the focused button, OK by default; Escape reaches the controller through the
// frame loop.
Item {
    id: root
    required property Ui.DialogPopupWindow controller
    anchors.fill: parent

    onVisibleChanged: if (visible) (okButton.visible ? okButton : cancelButton).forceActiveFocus(Qt.TabFocusReason)

    Rectangle {
        anchors.fill: parent
        color: Skins.role.ButtonShadowColor
        MouseArea { anchors.fill: parent }
    }
    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Style.padding, 460)
        padding: Style.padding + 8

        Column {
            width: parent.width
            spacing: Style.spacing

            Repeater {
                model: root.controller.texts
                SkinText {
                    required property TranslatedText modelData
                    required property int index
                    width: parent.width
                    text: modelData.text
                    visible: modelData.visible
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: index === 0 ? Style.headingFontSize : Style.fontSize
                    font.bold: index === 0
                }
            }
            Item { width: 1; height: 4 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.spacing
                ActionButton {
                    id: cancelButton
                    outlined: okButton.visible
                    element: root.controller.buttonCancel
                    visible: element !== null && element.visible
                    KeyNavigation.right: okButton
                    KeyNavigation.tab: okButton.visible ? okButton : cancelButton
                    KeyNavigation.backtab: KeyNavigation.tab
                }
                ActionButton {
                    id: okButton
                    primary: true
                    element: root.controller.buttonOK
                    visible: element !== null && element.visible
                    KeyNavigation.left: cancelButton
                    KeyNavigation.tab: cancelButton.visible ? cancelButton : okButton
                    KeyNavigation.backtab: KeyNavigation.tab
                }
            }
        }
    }
}
