pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Quibblix.Ui

// One choice of several: `model` holds the labels, `currentIndex` the choice. Up and down
// arrows move the choice, as the group takes the focus as one stop of the Tab chain.
FocusScope {
    id: group
    property var model: []
    property int currentIndex: 0
    signal activated(int index)

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true

    function choose(index) {
        if (index < 0 || index >= group.model.length || index === group.currentIndex)
            return
        group.currentIndex = index
        group.activated(index)
    }
    Keys.onUpPressed: choose(currentIndex - 1)
    Keys.onDownPressed: choose(currentIndex + 1)
    Keys.onLeftPressed: choose(currentIndex - 1)
    Keys.onRightPressed: choose(currentIndex + 1)

    Column {
        id: column
        spacing: 2
        Repeater {
            model: group.model
            Basic.RadioButton {
                id: choice
                required property string modelData
                required property int index
                text: modelData
                checked: group.currentIndex === index
                focusPolicy: Qt.NoFocus
                // Said outright, as the tabs do: the control names itself only for a reader
                // that was there when it was made.
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: checked
                font.pixelSize: Style.fontSize
                onClicked: group.choose(index)
                indicator: Rectangle {
                    x: choice.leftPadding
                    y: (choice.height - height) / 2
                    implicitWidth: 24; implicitHeight: 24; radius: 12
                    color: Skins.role.InputFieldColor
                    border.width: 2
                    border.color: choice.checked ? Skins.role.PrimaryColor : Skins.role.InputFieldSignColor
                    Rectangle {
                        anchors.centerIn: parent
                        width: 12; height: 12; radius: 6
                        color: Skins.role.PrimaryColor
                        visible: choice.checked
                    }
                    FocusRing { gap: 2; visible: group.activeFocus && choice.checked }
                }
                contentItem: Text {
                    leftPadding: choice.indicator.width + 10
                    text: choice.text
                    font: choice.font
                    color: Skins.role.BackgroundColorI
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
