import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Text
import Quibblix.Toolkit
import Quibblix.Ui

// One user's card: the symbol in the user's colour, the name, and the record in one line each.
Panel {
    id: panel
    required property Lobby.Profile profile
    padding: 16

    Row {
        width: parent.width
        spacing: 14

        Rectangle {
            id: badge
            width: 76; height: 76
            radius: 12
            color: Skins.role.BackgroundColor
            Text {
                objectName: "TextSymbol"
                anchors.centerIn: parent
                text: panel.profile.TextSymbol.text
                color: panel.profile.TextSymbol.color !== "" ? panel.profile.TextSymbol.color : Skins.role.PrimaryColor
                font.family: Fonts.symbolFamily
                font.pixelSize: 56
            }
            Rectangle {
                objectName: "FlagSpriteAtlasSprite"
                visible: panel.profile.FlagSpriteAtlasSprite.visible
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: -4
                width: flagText.implicitWidth + 8; height: flagText.implicitHeight + 2
                radius: 3
                color: Skins.role.PrimaryColor
                Text {
                    id: flagText
                    anchors.centerIn: parent
                    text: panel.profile.FlagSpriteAtlasSprite.text
                    color: Skins.role.ButtonTextColor
                    font.pixelSize: Style.smallFontSize
                    font.bold: true
                }
            }
        }

        Column {
            width: parent.width - badge.width - parent.spacing
            spacing: 4
            anchors.verticalCenter: parent.verticalCenter

            Row {
                width: parent.width
                spacing: 8
                SkinText {
                    objectName: "TextUserName"
                    width: parent.width - rank.width - parent.spacing
                    role: "PanelTextDarkColor"
                    text: panel.profile.TextUserName.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Style.headingFontSize
                    font.bold: true
                }
                SkinText {
                    id: rank
                    objectName: "TextRankPosition"
                    anchors.baseline: parent.children[0].baseline
                    role: "PrimaryColor"
                    text: "#" + panel.profile.TextRankPosition.text
                    font.bold: true
                }
            }
            SkinText {
                objectName: "TextAchievementsAndStars"
                role: "PanelTextDarkColor"
                text: panel.profile.TextAchievementsAndStars.text
            }
            SkinText {
                objectName: "TextPartyWonCount"
                role: "PanelTextDarkColor"
                text: panel.profile.TextPartyWonCount.text
            }
            SkinText {
                objectName: "TextStrength"
                visible: panel.profile.TextStrength.visible
                role: "PanelTextDarkColor"
                text: panel.profile.TextStrength.text
            }
        }
    }
}
