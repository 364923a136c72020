pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Ui.Elements
import Quibblix.Windows.Info as Info

// The language popup over the dimmed window that opened it: one button per language, the current
// one filled in the primary colour, the others outlined. A press beside the panel closes it.
Item {
    id: view
    required property Info.LanguagePopupWindow controller
    anchors.fill: parent
    readonly property real u: InterfaceScaler.scaleFactor

    Rectangle {
        anchors.fill: parent
        color: Skins.role.ButtonShadowColor
        MouseArea { anchors.fill: parent; Accessible.ignored: true; onClicked: view.controller.Close() }
    }
    Panel {
        anchors.centerIn: parent
        width: 300
        scale: view.u
        padding: Style.padding + 4

        Column {
            width: parent.width
            spacing: Style.spacing
            SkinText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Style.headingFontSize
                font.bold: true
                text: view.controller.HeaderText.text
            }
            Repeater {
                model: view.controller.languageButtons
                ActionButton {
                    required property ButtonElement modelData
                    required property int index
                    width: parent.width
                    readonly property bool current: index === view.controller.currentLanguage
                    primary: current
                    outlined: !current
                    Accessible.checkable: true
                    Accessible.checked: current
                    element: modelData
                }
            }
        }
    }
}
