pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Ui.Elements
import Quibblix.Windows.UnknownWords as UnknownWords

// The confirmations of a proposed word over the dimmed window: the word, the switches of the
// current language, and the answers.
Item {
    id: view
    required property UnknownWords.SubmitUnknownWordPopupWindow controller
    readonly property UnknownWords.SubmitUnknownWordPopupWindow popup: controller
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Skins.role.ButtonShadowColor
        MouseArea { anchors.fill: parent; Accessible.ignored: true }
    }
    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - Style.padding, 520)
        padding: Style.padding + 8

        Column {
            width: parent.width
            spacing: Style.spacing

            SkinText {
                objectName: "TextUnknownWord"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "PanelTextDarkColor"
                textFormat: Text.PlainText
                text: view.popup.TextUnknownWord.text
                font.pixelSize: Style.headingFontSize
                font.bold: true
            }
            Repeater {
                model: view.popup.CheckBoxFolder
                OnOffSwitch {
                    required property ToggleElement modelData
                    objectName: modelData.objectName
                    width: parent.width
                    visible: modelData.visible
                    enabled: modelData.interactable
                    opacity: modelData.objectName.startsWith("ToggleTrusted") ? view.popup.trustedLabelOpacity : 1
                    text: modelData.label.text
                    font.pixelSize: Style.smallFontSize
                    checked: modelData.checked
                    onToggled: modelData.Toggle(checked)
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.spacing
                ActionButton {
                    outlined: true
                    element: view.popup.ButtonCancel
                }
                ActionButton {
                    objectName: "ButtonSubmit"
                    primary: true
                    element: view.popup.ButtonSubmit
                }
            }
        }
    }
}
