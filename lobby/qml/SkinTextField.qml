import QtQuick
import QtQuick.Controls.Basic as Controls
import Quibblix.Ui

// A labelled input field with its error line, in the skin's colours. A password field has a
// sign that shows or hides the text.
Column {
    id: field
    property alias label: caption.text
    property alias text: input.text
    property string errorText: ""
    property bool errorShown: false
    property bool password: false
    property bool masked: true
    property real u: 1
    signal edited(string text)
    signal accepted()
    signal maskToggled()

    function takeFocus() { input.forceActiveFocus() }

    spacing: 4 * u

    Text {
        id: caption
        color: Skins.role.PanelTextNormalColor
        font.pixelSize: 15 * field.u
    }
    Rectangle {
        width: field.width
        height: 44 * field.u
        radius: 6 * field.u
        color: Skins.role.InputFieldColor
        border.width: field.errorShown ? 2 * field.u : 0
        border.color: Skins.role.ErrorColor

        Controls.TextField {
            id: input
            anchors.fill: parent
            anchors.rightMargin: field.password ? 44 * field.u : 0
            leftPadding: 12 * field.u
            font.pixelSize: 18 * field.u
            color: Skins.role.InputFieldColorI
            selectionColor: Skins.role.PrimaryColor
            selectedTextColor: Skins.role.PrimaryColorI
            echoMode: field.password && field.masked ? TextInput.Password : TextInput.Normal
            background: null
            onTextEdited: field.edited(text)
            onAccepted: field.accepted()
        }
        Item {
            id: eye
            visible: field.password
            width: 44 * field.u; height: parent.height
            anchors.right: parent.right
            Rectangle {
                anchors.centerIn: parent
                width: 24 * field.u; height: 14 * field.u; radius: height / 2
                color: "transparent"
                border.width: 2 * field.u
                border.color: Skins.role.InputFieldSignColor
                Rectangle {
                    anchors.centerIn: parent
                    width: 6 * field.u; height: width; radius: width / 2
                    color: Skins.role.InputFieldSignColor
                }
            }
            Rectangle {
                visible: field.masked
                anchors.centerIn: parent
                width: 28 * field.u; height: 2 * field.u
                rotation: -35
                color: Skins.role.InputFieldSignColor
            }
            MouseArea { anchors.fill: parent; onClicked: field.maskToggled() }
        }
    }
    Text {
        visible: field.errorShown
        width: field.width
        wrapMode: Text.Wrap
        text: field.errorText
        color: Skins.role.ErrorColor
        font.pixelSize: 14 * field.u
        font.bold: true
    }
}
