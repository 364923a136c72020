pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Game
import Quibblix.Ui

// The review side of the round-ended window: the round's words by length, longest first, and in
// a party of several players a table of who found which word, the player's own column first.
// Missed words follow the found ones of their length. The list scrolls within the window.
Flickable {
    id: review
    required property RoundReviewModel model
    // Whether the screen can start a practice now (online only once leaving costs nothing).
    property bool canPractise: true
    property real u: 1
    readonly property bool table: model.players.length > 0
    // The players' columns take at most half the width, so that the words keep the other half.
    readonly property real cellWidth: Math.min(56 * u, width / 2 / Math.max(1, model.players.length))
    objectName: "RoundReview"
    contentHeight: content.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: content
        width: review.width
        spacing: 10 * review.u

        Text {
            objectName: "ReviewLegend"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: "\u2713 " + review.model.Found.text + "   \u25C6 " + review.model.RoundWord.text
                  + (review.model.missedSplit ? "   \u25E6 " + review.model.Rare.text : "")
                  + (review.table ? "   \u2605 " + review.model.Unique.text : "")
            color: Skins.role.PanelTextNormalColor
            font.pixelSize: 12 * review.u
        }
        Text {
            visible: review.model.groups.length === 0
            width: parent.width
            wrapMode: Text.WordWrap
            text: review.model.NoWords.text
            color: Skins.role.PanelTextLightColor
            font.pixelSize: 16 * review.u
        }
        // Who found what: the players' names over their columns.
        Row {
            objectName: "ReviewPlayers"
            visible: review.table
            x: review.width - width
            Repeater {
                model: review.model.players
                Text {
                    required property string modelData
                    required property int index
                    width: review.cellWidth
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData
                    color: index === 0 ? Skins.role.PanelTextLightColor : Skins.role.PanelTextNormalColor
                    font.pixelSize: 12 * review.u
                    font.bold: index === 0
                }
            }
        }
        Repeater {
            model: review.model.groups
            Column {
                id: group
                required property var modelData
                objectName: "ReviewGroup_" + modelData.length
                width: content.width
                spacing: 6 * review.u
                Text {
                    textFormat: Text.PlainText
                    text: review.model.LengthHeader.text.replace("{0}", group.modelData.length)
                    color: Skins.role.PanelTextLightColor
                    font.pixelSize: 15 * review.u
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                // Found words: one row each beside its players' points when several played.
                Flow {
                    visible: !review.table
                    width: parent.width
                    spacing: 6 * review.u
                    Repeater {
                        model: review.table ? [] : group.modelData.found
                        ReviewWord {
                            required property var modelData
                            word: modelData
                            owner: review.model
                            u: review.u
                        }
                    }
                }
                Repeater {
                    model: review.table ? group.modelData.found : []
                    Item {
                        id: row
                        required property var modelData
                        width: group.width
                        height: chip.height
                        ReviewWord {
                            id: chip
                            width: Math.min(implicitWidth, row.width - cells.width - 4 * review.u)
                            word: row.modelData
                            owner: review.model
                            u: review.u
                        }
                        Row {
                            id: cells
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            Repeater {
                                model: row.modelData.cells
                                Text {
                                    required property int modelData
                                    width: review.cellWidth
                                    horizontalAlignment: Text.AlignHCenter
                                    text: modelData > 0 ? modelData : "\u2013"
                                    color: modelData > 0 ? Skins.role.PanelTextLightColor : Skins.role.PanelTextDarkColor
                                    font.pixelSize: 14 * review.u
                                }
                            }
                        }
                    }
                }
                Flow {
                    visible: group.modelData.missed.length > 0
                    width: parent.width
                    spacing: 6 * review.u
                    Repeater {
                        model: group.modelData.missed
                        ReviewWord {
                            required property var modelData
                            word: modelData
                            owner: review.model
                            u: review.u
                        }
                    }
                }
            }
        }
        GameButton {
            objectName: "ButtonPracticeMissedWords"
            visible: review.model.hasMissedWords && review.canPractise
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, implicitWidth)
            u: review.u
            text: review.model.ButtonPracticeMissedWords.text
            onClicked: review.model.PractiseMissedWords()
        }
    }
}
