pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Windows.Achievements as Achievements

// The achievement window: the header, the three tabs with their counts, the scrolling cards of
// the chosen tab, and the back button. Laid out in interface units, scaled as a whole.
Item {
    id: view
    required property Achievements.AchievementWindow controller
    anchors.fill: parent
    readonly property real u: InterfaceScaler.scaleFactor

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }
    Image {
        anchors.fill: parent
        source: Skins.role.BackgroundSprite
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: width
        sourceSize.height: height
        asynchronous: true
    }

    Item {
        id: content
        width: parent.width / view.u
        height: parent.height / view.u
        scale: view.u
        transformOrigin: Item.TopLeft

        Column {
            id: top
            width: Math.min(parent.width - 2 * Style.padding, 520)
            x: (parent.width - width) / 2
            y: Style.padding
            spacing: 8
            SkinText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.controller.HeaderText.text
                font.pixelSize: 28
                font.bold: true
            }
            Tabs {
                id: tabs
                objectName: "AchievementTabs"
                width: parent.width
                model: {
                    const titles = []
                    for (let i = 0; i < view.controller.tabItems.length; ++i)
                        titles.push(view.controller.tabItems[i].text)
                    return titles
                }
                currentIndex: view.controller.currentTab
                onCurrentIndexChanged: if (currentIndex !== view.controller.currentTab) view.controller.ActivateTab(currentIndex)
            }
        }

        Flickable {
            id: scroller
            objectName: "AchievementList"
            anchors.top: top.bottom
            anchors.bottom: back.top
            anchors.topMargin: Style.spacing
            anchors.bottomMargin: Style.spacing
            width: top.width
            x: top.x
            visible: view.controller.listVisible
            contentWidth: width
            contentHeight: cards.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Connections {
                target: view.controller
                function onScrolledToTop() { scroller.contentY = 0 }
            }
            Column {
                id: cards
                width: parent.width
                spacing: Style.spacing
                Repeater {
                    model: view.controller.cards
                    AchievementCardView {
                        required property Achievements.AchievementCard modelData
                        card: modelData
                        width: cards.width
                        visible: modelData.shown
                    }
                }
            }
        }

        ActionButton {
            id: back
            width: top.width
            x: top.x
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Style.padding
            outlined: true
            element: view.controller.ButtonClose
        }
    }
}
