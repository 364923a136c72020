pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Windows.WatchedWords as WatchedWords

// The watched words: the hint counter (pulsing as it counts down), the word to add with its
// price on the button, and one row per watched word with its remove button.
Item {
    id: view
    required property WatchedWords.WatchedWordsWindow controller
    readonly property WatchedWords.WatchedWordsWindow watched: controller
    anchors.fill: parent

    readonly property real u: InterfaceScaler.scaleFactor

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }
    Connections {
        target: view.watched
        function onWordFieldFocused() { wordField.forceActiveFocus() }
    }

    Item {
        width: parent.width / view.u
        height: parent.height / view.u
        scale: view.u
        transformOrigin: Item.TopLeft

        ActionButton {
            id: back
            x: 10; y: 10
            outlined: true
            element: view.watched.ButtonClose
        }
        Column {
            id: form
            anchors.top: back.bottom
            anchors.topMargin: 6
            width: Math.min(parent.width - 2 * Style.padding, 460)
            x: (parent.width - width) / 2
            spacing: Style.spacing

            SkinText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.watched.HeaderText.text
                font.pixelSize: 30
                font.bold: true
            }
            SkinText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "BackgroundColorI2"
                text: view.watched.DescriptionText.text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.spacing
                Rectangle {
                    objectName: "AvailableHintCountText"
                    width: 64; height: 64; radius: 32
                    color: Skins.role.PrimaryColor
                    anchors.verticalCenter: parent.verticalCenter
                    scale: view.watched.hintsButtonHighlighted ? 1.15 : 1
                    Behavior on scale { NumberAnimation { duration: view.watched.highlightDurationSec * 500 } }
                    Text {
                        anchors.centerIn: parent
                        text: view.watched.AvailableHintCountText.text
                        color: Skins.role.PrimaryColorI
                        font.pixelSize: 26
                        font.bold: true
                    }
                }
                ActionButton {
                    objectName: "ButtonHints"
                    anchors.verticalCenter: parent.verticalCenter
                    outlined: true
                    element: view.watched.ButtonHints
                    opacity: view.watched.hintsButtonHighlighted ? 0.55 : 1
                    Behavior on opacity { NumberAnimation { duration: view.watched.highlightDurationSec * 1000 } }
                }
            }
            InputField {
                id: wordField
                objectName: "WordInputField"
                width: parent.width
                element: view.watched.WordInputField
                placeholderText: view.watched.LabelWord.text
                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                onAccepted: view.watched.ButtonAdd.Click()
            }
            ActionButton {
                objectName: "ButtonAdd"
                width: parent.width
                primary: true
                element: view.watched.ButtonAdd
            }
            SkinText {
                objectName: "ErrorMessageNotEnoughHints"
                visible: view.watched.ErrorMessageNotEnoughHints.visible
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "ErrorColor"
                text: view.watched.ErrorMessageNotEnoughHints.text
            }
            SkinText {
                visible: view.watched.NoWatchedWordsText.visible
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "BackgroundColorI2"
                text: view.watched.NoWatchedWordsText.text
            }
        }
        ListView {
            id: list
            objectName: "WatchedWordList"
            anchors.top: form.bottom
            anchors.topMargin: Style.spacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Style.padding
            width: form.width
            x: form.x
            clip: true
            spacing: 6
            boundsBehavior: Flickable.StopAtBounds
            model: view.watched.WatchedWordList.items
            delegate: Rectangle {
                id: row
                required property string modelData
                required property int index
                width: ListView.view.width
                height: 48
                radius: Style.smallRadius
                color: Skins.role.PanelBackgroundColor
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 14
                    width: parent.width - remove.width - 28
                    text: row.modelData
                    textFormat: Text.PlainText
                    color: Skins.role.PanelTextNormalColor
                    font.pixelSize: Style.fontSize
                    font.bold: true
                    elide: Text.ElideRight
                }
                ActionButton {
                    id: remove
                    objectName: "ButtonRemove" + row.index
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    height: 40
                    implicitWidth: 48
                    outlined: true
                    text: "\u2715"
                    Accessible.name: view.watched.SpokenRemove.text + " " + row.modelData
                    onClicked: view.watched.ButtonRemove_Clicked(row.index)
                }
            }
        }
    }
}
