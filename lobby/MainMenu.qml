import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Ui

// The main menu: the profile on top, the play button, the ways to the other windows, and the
// corner buttons (the corner menu, logging out). Laid out in interface units, scaled as a whole.
Item {
    id: view
    required property Lobby.MainMenu controller
    readonly property Lobby.MainMenu menu: controller
    anchors.fill: parent

    readonly property real u: InterfaceScaler.scaleFactor
    readonly property real cornerRoom: Style.controlHeight + Style.padding

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }
    Image {
        anchors.fill: parent
        source: Skins.role.BackgroundSprite
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: width
        sourceSize.height: height
        asynchronous: true
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, (layout.height + 2 * view.cornerRoom) * view.u)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            width: scroller.width / view.u
            height: scroller.contentHeight / view.u
            scale: view.u
            transformOrigin: Item.TopLeft

            Column {
                id: layout
                width: Math.min(parent.width - 2 * Style.padding, 440)
                x: (parent.width - width) / 2
                y: Math.max(view.cornerRoom, (parent.height - height) / 2)
                spacing: 14

                SkinText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: view.menu.HeaderLabel.text
                    font.pixelSize: 30
                    font.bold: true
                }
                SkinText {
                    objectName: "TextLinkPlayStoreEffect"
                    visible: view.menu.TextLinkPlayStoreEffect.visible
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    role: "PrimaryColor"
                    text: view.menu.TextLinkPlayStoreEffect.text
                    font.underline: true
                    Glow { running: parent.visible }
                }
                Lobby.ProfilePanel {
                    width: parent.width
                    profile: view.menu.Profile
                }
                ActionButton {
                    width: parent.width
                    height: Style.controlHeight * 1.4
                    primary: true
                    element: view.menu.ButtonJoinPartyAny
                    font.pixelSize: Style.headingFontSize
                    font.bold: true
                }
                Row {
                    width: parent.width
                    spacing: Style.spacing
                    visible: view.menu.ButtonPartyBrowser.visible || view.menu.ButtonJoinPartyFriend.visible
                    ActionButton {
                        width: (parent.width - parent.spacing) / 2
                        element: view.menu.ButtonPartyBrowser
                    }
                    ActionButton {
                        width: (parent.width - parent.spacing) / 2
                        element: view.menu.ButtonJoinPartyFriend
                    }
                }
                ActionButton {
                    width: parent.width
                    element: view.menu.ButtonLuckyWheel
                }
                Row {
                    width: parent.width
                    spacing: Style.spacing
                    ActionButton {
                        id: shareButton
                        width: (parent.width - parent.spacing) / 2
                        outlined: true
                        element: view.menu.ButtonShareApp
                        Blink { count: 0; running: view.menu.shareButtonBlinking }
                    }
                    ActionButton {
                        width: (parent.width - parent.spacing) / 2
                        outlined: true
                        element: view.menu.ButtonMoreGames
                    }
                }
                SkinText {
                    objectName: "TextHintCount"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "BackgroundColorI2"
                    text: view.menu.TextHintCount.text
                }
                ActionButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    outlined: true
                    element: view.menu.ButtonLanguage
                }
            }
        }
    }

    ActionButton {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 10 * view.u
        scale: view.u
        transformOrigin: Item.TopLeft
        element: view.menu.ButtonCornerMenu
        Accessible.name: view.menu.SpokenCornerMenu.text
    }
    ActionButton {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10 * view.u
        scale: view.u
        transformOrigin: Item.TopRight
        element: view.menu.ButtonLogout
    }
}
