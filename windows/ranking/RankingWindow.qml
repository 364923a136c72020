pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Quibblix.Root
import Quibblix.Text
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Windows.Ranking as Ranking

// The leaderboard: the header, the period, and one row per player (rank, symbol, name, medals,
// stars), the caller's own row chosen. Names come from other players and are shown as plain text.
Item {
    id: view
    required property Ranking.RankingWindow controller
    readonly property Ranking.RankingWindow ranking: controller
    anchors.fill: parent

    readonly property real u: InterfaceScaler.scaleFactor

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }

    Item {
        width: parent.width / view.u
        height: parent.height / view.u
        scale: view.u
        transformOrigin: Item.TopLeft

        ActionButton {
            id: back
            x: 10; y: 10
            outlined: true
            element: view.ranking.ButtonClose
        }
        Column {
            id: header
            anchors.top: back.bottom
            anchors.topMargin: 6
            width: Math.min(parent.width - 2 * Style.padding, 480)
            x: (parent.width - width) / 2
            spacing: 4
            SkinText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.ranking.HeaderText.text
                font.pixelSize: 30
                font.bold: true
            }
            SkinText {
                objectName: "LastNDaysText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: view.ranking.LastNDaysText.visible
                role: "BackgroundColorI2"
                text: view.ranking.LastNDaysText.text
            }
        }
        Rectangle {
            anchors.top: header.bottom
            anchors.topMargin: Style.spacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Style.padding
            width: header.width
            x: header.x
            radius: Style.radius
            color: Skins.role.PanelBackgroundColor
            border.width: Skins.role.PanelFrameEnabled ? 2 : 0
            border.color: Skins.role.PanelFrameColor
            clip: true

            ListView {
                id: list
                objectName: "RankingList"
                anchors.fill: parent
                anchors.margins: 6
                visible: view.ranking.RankingList.visible
                model: view.ranking.RankingList.rows
                currentIndex: view.ranking.RankingList.selectedIndex
                highlightFollowsCurrentItem: false
                boundsBehavior: Flickable.StopAtBounds
                spacing: 2
                Basic.ScrollBar.vertical: Basic.ScrollBar { }
                onMovementStarted: view.ranking.RankingList.Scroll()

                Connections {
                    target: view.ranking.RankingList
                    function onScrollRequested(index: int) { list.positionViewAtIndex(index, ListView.Contain) }
                }

                delegate: Rectangle {
                    id: row
                    required property Ranking.TopUserListItem modelData
                    required property int index
                    readonly property bool chosen: index === view.ranking.RankingList.selectedIndex
                    readonly property color textColor: chosen ? Skins.role.PrimaryColorI : Skins.role.PanelTextNormalColor
                    objectName: "RankingRow" + index
                    width: ListView.view.width
                    height: 46
                    radius: Style.smallRadius
                    color: chosen ? Skins.role.PrimaryColor : "transparent"
                    Accessible.role: Accessible.ListItem
                    Accessible.name: row.modelData.TextRankPosition + " " + row.modelData.UserName + ", "
                                     + row.modelData.achievementCount + " " + view.ranking.SpokenAchievements.text + ", "
                                     + row.modelData.starCount + " " + view.ranking.SpokenStars.text
                    Accessible.selectable: true
                    Accessible.selected: row.chosen
                    Accessible.onPressAction: view.ranking.RankingList.Choose(row.index)

                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 10
                        spacing: 8
                        Text {
                            width: 44
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: row.modelData.TextRankPosition
                            color: row.textColor
                            font.pixelSize: Style.fontSize
                            font.bold: true
                        }
                        Text {
                            width: 34
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: row.modelData.TextSymbol
                            color: row.modelData.symbolColor !== "" ? row.modelData.symbolColor : Skins.role.PrimaryColor
                            font.family: Fonts.symbolFamily
                            font.pixelSize: 30
                        }
                        Text {
                            width: parent.width - 44 - 34 - medals.width - stars.width - 4 * parent.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.UserName
                            textFormat: Text.PlainText
                            color: row.textColor
                            font.pixelSize: Style.fontSize
                            font.bold: row.chosen
                            elide: Text.ElideRight
                        }
                        Text {
                            id: medals
                            width: 56
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: row.modelData.TextAchievementCount
                            color: row.textColor
                            font.pixelSize: Style.fontSize
                        }
                        Text {
                            id: stars
                            width: 70
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: row.modelData.TextStarCount
                            color: row.textColor
                            font.pixelSize: Style.fontSize
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: view.ranking.RankingList.Choose(row.index)
                    }
                }
            }
        }
    }
}
