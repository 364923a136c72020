pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Root
import Quibblix.Text
import Quibblix.Toolkit
import Quibblix.Ui

// The party browser: the title, the parties as cards in a scrolled column, the add button under
// them, and the back button in the corner. Laid out in interface units, scaled as a whole.
Item {
    id: view
    required property Lobby.PartyBrowserWindow controller
    readonly property Lobby.PartyBrowserWindow browser: controller
    anchors.fill: parent

    readonly property real u: InterfaceScaler.scaleFactor
    readonly property real cornerRoom: Style.controlHeight + Style.padding

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }

    Item {
        id: page
        width: view.width / view.u
        height: view.height / view.u
        scale: view.u
        transformOrigin: Item.TopLeft

        SkinText {
            id: title
            anchors { top: parent.top; topMargin: Style.padding; left: parent.left; right: parent.right }
            anchors.leftMargin: view.cornerRoom + Style.padding
            anchors.rightMargin: view.cornerRoom + Style.padding
            height: Style.controlHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: view.browser.HeaderText.text
            font.pixelSize: 30
            font.bold: true
        }

        Flickable {
            id: scroller
            objectName: "PartyInfoMultiList"
            visible: view.browser.listVisible
            anchors { top: title.bottom; topMargin: Style.spacing; bottom: addButton.top; bottomMargin: Style.spacing }
            width: Math.min(parent.width - 2 * Style.padding, 520)
            x: (parent.width - width) / 2
            contentWidth: width
            contentHeight: rowsColumn.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: rowsColumn
                width: scroller.width
                spacing: Style.spacing

                SkinText {
                    objectName: "TextEmptyList"
                    visible: view.browser.TextEmptyList.visible
                    width: parent.width
                    topPadding: 40
                    horizontalAlignment: Text.AlignHCenter
                    role: "BackgroundColorI2"
                    text: view.browser.TextEmptyList.text
                }

                Repeater {
                    model: view.browser.rows
                    delegate: Rectangle {
                        id: card
                        required property Lobby.PartyInfoListItem modelData
                        required property int index
                        objectName: "PartyInfoListItem" + index
                        width: rowsColumn.width
                        height: cardContent.height
                        radius: Style.radius
                        color: card.modelData.backgroundColor
                        border.color: card.modelData.frameColor
                        border.width: 2
                        clip: true
                        Accessible.role: Accessible.Button
                        Accessible.name: card.modelData.spokenText
                        Accessible.description: card.modelData.open ? view.browser.SpokenOpen.text : view.browser.SpokenClosed.text
                        Accessible.onPressAction: card.modelData.Click()

                        Column {
                            id: cardContent
                            width: parent.width
                            Rectangle {
                                width: parent.width
                                height: 40
                                radius: Style.radius
                                color: card.modelData.headerColor
                                // Square lower corners: the header sits on the card's body.
                                Rectangle {
                                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                                    height: Style.radius
                                    color: parent.color
                                }
                                Text {
                                    anchors { left: parent.left; leftMargin: Style.padding; right: timeLeft.left; verticalCenter: parent.verticalCenter }
                                    text: card.modelData.headerText
                                    color: Skins.role.PanelTextLightColor
                                    font.pixelSize: Style.fontSize
                                    font.bold: true
                                    elide: Text.ElideRight
                                }
                                Text {
                                    id: timeLeft
                                    anchors { right: parent.right; rightMargin: Style.padding; verticalCenter: parent.verticalCenter }
                                    text: card.modelData.timeLeftText
                                    color: Skins.role.PanelTextLightColor
                                    font.pixelSize: Style.fontSize
                                    font.bold: true
                                }
                            }
                            Item {
                                width: parent.width
                                height: users.implicitHeight + 2 * 10
                                RichText {
                                    id: users
                                    x: Style.padding
                                    y: 10
                                    width: parent.width - 2 * Style.padding
                                    height: implicitHeight
                                    wrap: true
                                    text: card.modelData.userListText
                                    color: Skins.role.PanelTextNormalColor
                                    font.family: Fonts.interfaceFamily
                                    font.pixelSize: Style.fontSize
                                }
                            }
                            Text {
                                visible: card.modelData.ellipsisVisible
                                width: parent.width
                                bottomPadding: 6
                                horizontalAlignment: Text.AlignHCenter
                                text: "…"
                                color: Skins.role.PanelTextLightColor
                                font.pixelSize: Style.headingFontSize
                                font.bold: true
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            color: "white"
                            visible: card.modelData.flashVisible
                            opacity: card.modelData.flashOpacity
                            FPSVoter { shown: card.modelData.flashVisible }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: card.modelData.Click()
                        }
                    }
                }
            }
        }

        ActionButton {
            id: addButton
            anchors { bottom: parent.bottom; bottomMargin: Style.padding; horizontalCenter: parent.horizontalCenter }
            width: Math.min(parent.width - 2 * Style.padding, 520)
            height: Style.controlHeight * 1.2
            primary: true
            element: view.browser.ButtonCreateParty
            font.pixelSize: Style.headingFontSize
            font.bold: true
        }

        ActionButton {
            anchors { left: parent.left; top: parent.top; margins: 10 }
            element: view.browser.ButtonClose
        }
    }
}
