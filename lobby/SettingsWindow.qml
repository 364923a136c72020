import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Ui
import "qml"

// The settings popup over the window that opened it: the four tabs on a panel, the shown tab's
// content scrolled when it does not fit, and the button that closes it (as Escape does).
Item {
    id: view
    required property Lobby.SettingsWindow controller
    readonly property Lobby.SettingsWindow settings: controller
    anchors.fill: parent
    readonly property real u: InterfaceScaler.scaleFactor

    Rectangle {
        anchors.fill: parent
        color: Skins.role.ButtonShadowColor
        // Keeps taps from the window below; nothing for a reader.
        MouseArea { anchors.fill: parent; Accessible.ignored: true }
    }
    Item {
        width: parent.width / view.u
        height: parent.height / view.u
        scale: view.u
        transformOrigin: Item.TopLeft

        Panel {
            id: panel
            // The tabs stay in place as tabs of other heights are shown: the panel hangs from
            // where the tallest would be centred.
            readonly property real tallest: Math.min(parent.height - 2 * Style.spacing, 680)
            anchors.horizontalCenter: parent.horizontalCenter
            y: (parent.height - tallest) / 2
            width: Math.min(parent.width - Style.spacing, 480)
            height: Math.min(tallest, tabs.height + content.height + closeButton.height + 2 * Style.spacing + 2 * padding)
            // On a small phone the four tab titles need the room.
            padding: width < 400 ? Style.spacing / 2 : Style.padding

            Tabs {
                id: tabs
                objectName: "SettingsTabs"
                width: parent.width
                model: [view.settings.TabItemSound.label.text, view.settings.TabItemSkin.label.text,
                        view.settings.TabItemPassword.label.text, view.settings.TabItemSymbol.label.text]
                onCurrentIndexChanged: if (currentIndex !== view.settings.activeTab) view.settings.ActivateTab(currentIndex)
                Binding { target: tabs; property: "currentIndex"; value: view.settings.activeTab }
            }
            Flickable {
                id: scroller
                anchors.top: tabs.bottom
                anchors.topMargin: Style.spacing
                anchors.bottom: closeButton.top
                anchors.bottomMargin: Style.spacing
                width: parent.width
                contentWidth: width
                contentHeight: content.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: content
                    width: scroller.width
                    SettingsSoundTab {
                        visible: view.settings.activeTab === Lobby.SettingsWindow.Sound
                        width: parent.width
                        settings: view.settings
                    }
                    SettingsLooksTab {
                        visible: view.settings.activeTab === Lobby.SettingsWindow.Skin
                        width: parent.width
                        settings: view.settings
                    }
                    SettingsAccountTab {
                        visible: view.settings.activeTab === Lobby.SettingsWindow.Password
                        width: parent.width
                        settings: view.settings
                    }
                    SettingsSymbolTab {
                        visible: view.settings.activeTab === Lobby.SettingsWindow.Symbol
                        width: parent.width
                        settings: view.settings
                    }
                }
            }
            ActionButton {
                id: closeButton
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                primary: true
                element: view.settings.ButtonClose
            }
        }
    }
}
