import QtQuick
import Quibblix.Game
import Quibblix.Ui

// One word of the round's review: found words filled and ticked, missed ones framed, rare ones
// in italics with a ring, the round's word with a diamond and words only one player found with a
// star, so that no state rests on colour alone. A tap asks the review for the word's meaning.
Rectangle {
    id: chip
    required property var word
    required property RoundReviewModel owner
    property real u: 1
    readonly property bool found: word.state === "found"
    readonly property bool rare: word.state === "rare"
    objectName: "ReviewWord_" + word.bare
    implicitWidth: label.implicitWidth + 16 * u
    implicitHeight: 30 * u
    radius: 8 * u
    color: found ? Skins.role.PrimaryColor : "transparent"
    border.width: found ? 0 : Math.max(1, 1.5 * u)
    border.color: Skins.role.PanelTextNormalColor
    opacity: rare ? 0.8 : 1
    // Narrowed beside the columns of who found what, a long word is cut at the frame.
    clip: true

    Accessible.role: Accessible.Button
    Accessible.name: word.word + ", " + word.points + " " + owner.Points.text + ", "
                     + (found ? owner.Found.text : owner.Missed.text)
                     + (rare ? ", " + owner.Rare.text : "")
                     + (word.unique ? ", " + owner.Unique.text : "")
                     + (word.roundWord ? ", " + owner.RoundWord.text : "")
    Accessible.onPressAction: owner.ChooseWord(word.bare)

    // Words come from other players through the server: plain text only.
    Row {
        id: label
        anchors { left: parent.left; leftMargin: 8 * chip.u; verticalCenter: parent.verticalCenter }
        spacing: 4 * chip.u
        Text {
            id: wordText
            textFormat: Text.PlainText
            text: (chip.word.roundWord ? "\u25C6 " : "") + (chip.found && chip.word.mine ? "\u2713 " : "")
                  + (chip.rare ? "\u25E6" : "") + chip.word.word + (chip.word.unique ? " \u2605" : "")
            color: chip.found ? Skins.role.PrimaryColorI : Skins.role.PanelTextLightColor
            font.pixelSize: 16 * chip.u
            font.italic: chip.rare
            font.bold: chip.word.roundWord
        }
        // Its baseline on the word's, so that the row keeps the word's height and centres it.
        Text {
            anchors.baseline: wordText.baseline
            textFormat: Text.PlainText
            text: chip.word.points
            color: chip.found ? Skins.role.PrimaryColorI : Skins.role.PanelTextNormalColor
            opacity: 0.8
            font.pixelSize: 11 * chip.u
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.owner.ChooseWord(chip.word.bare)
    }
}
