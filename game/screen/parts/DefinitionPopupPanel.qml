pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Game
import Quibblix.Ui
import Quibblix.Toolkit

// The meaning of a word over the game screen: the word as its title, a busy line until the answer
// comes, then each part of speech with its numbered senses, or the line to the online dictionary.
// The dimmed screen behind it closes it too.
Item {
    id: popup
    required property GameController game
    readonly property DefinitionPopup definition: game.definitionPopup
    property real u: 1
    visible: definition.visible
    objectName: "DefinitionPopupWindow"

    Rectangle {
        anchors.fill: parent
        color: Skins.role.BackgroundColor
        opacity: 0.7
        // A tap beside the popup does what its close button does; the reader has the button.
        MouseArea { anchors.fill: parent; Accessible.ignored: true; onClicked: popup.definition.buttonClose.Click() }
    }
    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40 * popup.u, 460 * popup.u)
        height: Math.min(parent.height - 80 * popup.u, column.implicitHeight + 2 * padding)
        Flickable {
            id: scroller
            anchors.fill: parent
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: scroller.width
                spacing: 12 * popup.u
                Text {
                    objectName: "DefinitionWord"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: popup.definition.word
                    color: Skins.role.PanelTextLightColor
                    font.pixelSize: 26 * popup.u
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    objectName: "DefinitionBusy"
                    visible: popup.definition.busy
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: popup.definition.busyText.text
                    color: Skins.role.PanelTextNormalColor
                    font.pixelSize: 17 * popup.u
                    font.italic: true
                }
                Text {
                    objectName: "DefinitionNotFound"
                    visible: popup.definition.notFound
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: popup.definition.notFoundText.text
                    color: Skins.role.PanelTextNormalColor
                    font.pixelSize: 17 * popup.u
                }
                Repeater {
                    model: popup.definition.meanings
                    delegate: Column {
                        id: meaning
                        required property var modelData
                        width: column.width
                        spacing: 4 * popup.u
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: meaning.modelData.lemma === "" ? meaning.modelData.partOfSpeech
                                                                 : meaning.modelData.partOfSpeech + " \u2192 " + meaning.modelData.lemma
                            color: Skins.role.PanelTextLightColor
                            font.pixelSize: 17 * popup.u
                            font.italic: true
                        }
                        Repeater {
                            model: meaning.modelData.senses
                            delegate: Text {
                                id: sense
                                required property string modelData
                                required property int index
                                width: meaning.width
                                leftPadding: 8 * popup.u
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                text: (sense.index + 1) + ". " + sense.modelData
                                color: Skins.role.PanelTextNormalColor
                                font.pixelSize: 16 * popup.u
                            }
                        }
                    }
                }
                Text {
                    visible: popup.definition.pageOffered
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    text: popup.definition.pageText.text
                    color: Skins.role.PanelTextNormalColor
                    font.pixelSize: 17 * popup.u
                }
                // One under the other: the longer captions do not fit side by side on a phone.
                Column {
                    width: parent.width
                    spacing: 8 * popup.u
                    GameButton {
                        objectName: "ButtonDefinitionOpenPage"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: popup.definition.buttonOpenPage.visible
                        u: popup.u
                        primary: true
                        text: popup.definition.buttonOpenPage.label.text
                        onClicked: popup.definition.buttonOpenPage.Click()
                    }
                    GameButton {
                        objectName: "ButtonDefinitionClose"
                        anchors.horizontalCenter: parent.horizontalCenter
                        u: popup.u
                        primary: !popup.definition.buttonOpenPage.visible
                        text: popup.definition.buttonClose.label.text
                        onClicked: popup.definition.buttonClose.Click()
                    }
                }
            }
        }
    }
}
