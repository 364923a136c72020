pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Game
import Quibblix.Ui
import Quibblix.Text
import Quibblix.Toolkit

// The window over the letters after a round: the header, who won or how well the practice went,
// the winners' symbols, and Continue with the bar that fills while it waits to be enabled. The
// snail crawls along the bottom while the player waits for the others. Once the round's words
// are known, a switch at the top turns the window to their review and back.
Panel {
    id: panel
    required property GameController game
    property real u: 1
    readonly property bool reviewShown: game.roundReview.reviewShown
    visible: game.roundEnded.visible
    objectName: "RoundEndedWindow"
    implicitHeight: (switcher.visible ? switcher.height + 2 * column.spacing : 0)
                    + (reviewShown ? reviewView.contentHeight : column.implicitHeight) + 2 * padding

    Row {
        id: switcher
        objectName: "RoundEndedSwitch"
        visible: panel.game.roundReview.visible
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8 * panel.u
        Repeater {
            model: [panel.game.roundReview.TabResult.text, panel.game.roundReview.TabReview.text]
            GameButton {
                required property string modelData
                required property int index
                objectName: index === 0 ? "TabResult" : "TabReview"
                implicitHeight: 36 * panel.u
                u: panel.u
                readonly property bool selected: panel.reviewShown === (index === 1)
                primary: selected
                // The side shown is filled and underlined, the other faded: not by colour alone.
                opacity: selected ? 1 : 0.6
                text: modelData
                Accessible.role: Accessible.PageTab
                Accessible.selected: selected
                onClicked: panel.game.roundReview.ShowReview(index === 1)
                Rectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 3 * panel.u }
                    visible: parent.selected
                    width: parent.width - 24 * panel.u
                    height: 3 * panel.u
                    radius: height / 2
                    color: Skins.role.PanelTextLightColor
                }
            }
        }
    }

    RoundReviewView {
        id: reviewView
        visible: panel.reviewShown
        y: switcher.visible ? switcher.height + 2 * column.spacing : 0
        width: panel.width - 2 * panel.padding
        height: panel.height - 2 * panel.padding - y
        model: panel.game.roundReview
        canPractise: panel.game.canPracticeWords
        u: panel.u
    }

    Column {
        id: column
        visible: !panel.reviewShown
        y: switcher.visible ? switcher.height + 2 * spacing : 0
        width: panel.width - 2 * panel.padding
        spacing: 12 * panel.u
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: panel.game.roundEndedHeader.text
            color: Skins.role.PanelTextLightColor
            font.pixelSize: 26 * panel.u
            font.bold: true
        }
        // The picture of a round's or a party's winner.
        Text {
            objectName: panel.game.partyEndedImage.visible ? "PartyEndedImage" : "RoundEndedImage"
            width: parent.width
            visible: panel.game.roundEndedImage.visible || panel.game.partyEndedImage.visible
            horizontalAlignment: Text.AlignHCenter
            text: panel.game.partyEndedImage.visible ? "\u265B" : "\u2605"
            color: Skins.role.PrimaryColor
            font.pixelSize: 46 * panel.u
        }
        RichText {
            width: parent.width
            visible: panel.game.winnerSymbol.visible && text !== ""
            height: visible ? implicitHeight : 0
            horizontalAlignment: Qt.AlignHCenter
            text: panel.game.winnerSymbol.text
            color: Skins.role.PanelTextLightColor
            font.family: Fonts.symbolFamily
            font.pixelSize: 40 * panel.u
        }
        RichText {
            objectName: "WinnerText"
            width: parent.width
            wrap: true
            horizontalAlignment: Qt.AlignHCenter
            text: panel.game.roundEnded.winnerText
            color: panel.game.winnerTextElement.color
            font.family: Fonts.interfaceFamily
            font.pixelSize: 19 * panel.u
        }
        Item {
            width: parent.width
            height: continueButton.height
            GameButton {
                id: continueButton
                objectName: "ButtonContinue"
                anchors.horizontalCenter: parent.horizontalCenter
                // Room for the help button beside it.
                width: Math.min(parent.width - (helpButton.visible ? 2 * (helpButton.width + 10 * panel.u) : 0), 260 * panel.u)
                u: panel.u
                primary: true
                text: panel.game.buttonContinue.label.text
                enabled: panel.game.buttonContinue.interactable
                onClicked: panel.game.buttonContinue.Click()
                Rectangle {
                    objectName: "ButtonContinueProgressBar"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: parent.radius / 2
                    height: 4 * panel.u
                    radius: height / 2
                    width: (parent.width - parent.radius) * panel.game.continueProgress.opacity
                    color: Skins.role.PrimaryColorI
                    visible: panel.game.continueProgress.visible
                }
            }
            GameButton {
                id: helpButton
                objectName: "ButtonHelp"
                anchors { left: continueButton.right; leftMargin: 10 * panel.u; verticalCenter: parent.verticalCenter }
                visible: panel.game.buttonHelp.visible
                enabled: panel.game.buttonHelp.interactable
                u: panel.u
                text: "?"
                Accessible.name: panel.game.screenReader.Help.text
                onClicked: panel.game.buttonHelp.Click()
            }
        }
        // Rematch: a new friend party on the same terms, its players asked to join.
        GameButton {
            objectName: "ButtonRematch"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 200 * panel.u)
            visible: panel.game.rematch.button.visible
            enabled: panel.game.rematch.button.interactable
            u: panel.u
            text: panel.game.rematch.button.label.text
            onClicked: panel.game.rematch.button.Click()
        }
        Item {
            width: parent.width
            height: 30 * panel.u
            visible: panel.game.snail.visible
            RichText {
                objectName: "SnailMover"
                x: (parent.width - width) * panel.game.roundEnded.snailFraction
                width: 30 * panel.u
                opacity: panel.game.snail.opacity
                text: panel.game.snailSymbol
                color: Skins.role.PanelTextNormalColor
                font.family: Fonts.symbolFamily
                font.pixelSize: 26 * panel.u
            }
        }
    }
}
