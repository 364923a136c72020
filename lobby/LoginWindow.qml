import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Root
import Quibblix.Ui
import Quibblix.Toolkit
import "qml"

// The login window. Laid out in interface units and scaled to the screen as a whole. Portrait:
// everything in one column. Landscape: the name of the game and the language on the left, the
// form on the right.
Item {
    id: view
    required property Lobby.LoginWindow controller
    readonly property Lobby.LoginWindow login: controller
    anchors.fill: parent

    readonly property bool landscape: width > height * 1.1
    // Interface units to pixels: the interface scaler's factor; side by side, the two columns
    // have the height of the screen to fill, not a portrait's, and no less than the scaler's
    // readable minimum.
    readonly property real u: landscape ? Math.max(InterfaceScaler.minimumScaleFactor, Math.min(height / 620, width / 1000))
                                        : InterfaceScaler.scaleFactor

    // Above and below the layout, in interface units: room for the Quit button and the version
    // in the corners, so that a layout taller than the screen scrolls out from under them.
    readonly property real cornerRoom: Style.controlHeight + Style.padding

    Connections {
        target: view.login
        function onFieldMarked(field) {
            (field === view.login.UserNameInputField ? userNameField
             : field === view.login.PasswordInputField ? passwordField : testServerField).forceActiveFocus()
        }
    }

    // The background picture is asked for once the window has drawn its first frame: decoding it
    // would otherwise share the processor with that frame, which shows the skin's colour anyway.
    property bool drawn: false
    Connections {
        target: view.Window.window
        enabled: !view.drawn
        function onFrameSwapped() { view.drawn = true }
    }

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }
    Image {
        anchors.fill: parent
        source: view.drawn ? Skins.role.BackgroundSprite : ""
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

        // The layout in interface units, scaled to pixels around its top left corner.
        Item {
            width: scroller.width / view.u
            height: scroller.contentHeight / view.u
            scale: view.u
            transformOrigin: Item.TopLeft

            Grid {
                id: layout
                columns: view.landscape ? 2 : 1
                columnSpacing: 36
                rowSpacing: 18
                verticalItemAlignment: Grid.AlignVCenter
                x: (parent.width - width) / 2
                y: Math.max(view.cornerRoom, (parent.height - height) / 2)

                readonly property real columnWidth: view.landscape
                    ? Math.min((parent.width - 3 * Style.padding) / 2, 420)
                    : Math.min(parent.width - 2 * Style.padding, 440)

                Column {
                    width: layout.columnWidth
                    spacing: 10

                    SkinText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: view.login.HeaderText.text
                        font.pixelSize: 34
                        font.bold: true
                        // The hidden door to the developers' settings: no control for a reader.
                        MouseArea {
                            Accessible.ignored: true
                            anchors.fill: parent
                            pressAndHoldInterval: 2000
                            onPressAndHold: view.login.ButtonHeader_LongClicked()
                        }
                    }
                    SkinText {
                        visible: view.login.ServerInfoText.visible
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        role: "BackgroundColorI2"
                        text: view.login.ServerInfoText.text
                    }
                    SkinText {
                        visible: view.login.TextWarningTestServer.visible
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        role: "ErrorColor"
                        text: view.login.TextWarningTestServer.text
                        font.bold: true
                    }
                    Rectangle {
                        objectName: "TextLinkPlayStoreEffect"
                        visible: view.login.TextLinkPlayStoreEffect.visible
                        width: parent.width
                        height: storeLink.height + Style.padding
                        radius: height / 2
                        color: "transparent"
                        Accessible.role: Accessible.Link
                        Accessible.name: storeLink.text
                        Accessible.onPressAction: view.login.TextLinkPlayStoreEffect_Clicked()
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: view.login.TextLinkPlayStoreEffect_Clicked()
                        }
                        Glow {
                            objectName: "StoreLinkGlow"
                            visible: view.login.storeLinkGlowing
                            running: view.login.storeLinkGlowing
                        }
                        SkinText {
                            id: storeLink
                            anchors.centerIn: parent
                            width: parent.width - Style.padding
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            role: "PrimaryColor"
                            text: view.login.TextLinkPlayStoreEffect.text
                            font.underline: true
                        }
                    }
                    ActionButton {
                        visible: view.landscape
                        anchors.horizontalCenter: parent.horizontalCenter
                        element: view.login.ButtonLanguage
                    }
                }

                Panel {
                    id: panel
                    width: layout.columnWidth
                    padding: 20

                    Column {
                        width: parent.width
                        spacing: 12

                        InputField {
                            id: userNameField
                            width: parent.width
                            element: view.login.UserNameInputField
                            placeholderText: view.login.LabelUserName.text
                            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                            onAccepted: passwordField.forceActiveFocus()
                        }
                        PasswordField {
                            id: passwordField
                            width: parent.width
                            element: view.login.PasswordInputField
                            placeholderText: view.login.LabelPassword.text
                            revealed: !view.login.passwordMasked
                            onRevealedChanged: view.login.passwordMasked = !revealed
                            onAccepted: view.login.ButtonLogin.Click()
                        }
                        ActionButton {
                            anchors.right: parent.right
                            outlined: true
                            element: view.login.ButtonResetPassword
                        }
                        OnOffSwitch {
                            objectName: "SavePasswordToggle"
                            width: parent.width
                            text: view.login.LabelSavePassword.text
                            checked: view.login.savePassword
                            onToggled: view.login.SavePasswordToggle_ValueChanged(checked)
                        }
                        SkinText {
                            visible: view.login.ErrorMessageClientVersionTooOld.visible
                            width: parent.width
                            wrapMode: Text.Wrap
                            role: "ErrorColor"
                            text: view.login.ErrorMessageClientVersionTooOld.text
                            font.bold: true
                        }
                        ActionButton {
                            width: parent.width
                            primary: true
                            element: view.login.ButtonLogin
                        }
                        ActionButton {
                            width: parent.width
                            outlined: true
                            element: view.login.ButtonRegister
                        }
                        Rectangle {
                            width: parent.width; height: 1
                            color: Skins.role.PanelTextDarkColor
                            opacity: 0.5
                        }
                        ActionButton {
                            width: parent.width
                            element: view.login.ButtonOfflineGame
                            BusySign {
                                anchors.right: parent.right
                                anchors.rightMargin: Style.padding
                                anchors.verticalCenter: parent.verticalCenter
                                running: view.login.waitingForDictionary
                                size: parent.height * 0.5
                                color: Skins.role.ButtonTextColor
                            }
                        }
                        SkinText {
                            visible: view.login.waitingForDictionary
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: view.login.TextDictionaryLoading.text
                        }
                        SkinText {
                            visible: view.login.dictionaryFailed
                            width: parent.width
                            wrapMode: Text.Wrap
                            role: "ErrorColor"
                            text: view.login.TextDictionaryFailed.text
                            font.bold: true
                        }
                        InputField {
                            id: testServerField
                            width: parent.width
                            element: view.login.TestServerUrlInputField
                            // A developers' field, like the switch beside it, in English only.
                            accessibleName: "Test server"
                            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                            onAccepted: view.login.TestServerUrlInputField_OnEndEdit(text)
                        }
                        OnOffSwitch {
                            objectName: "DebugModeToggle"
                            visible: view.login.testServerMode
                            width: parent.width
                            text: "Debug"
                            checked: view.login.debugMode
                            onToggled: view.login.DebugModeToggle_ValueChanged(checked)
                        }
                    }
                }

                Item {
                    visible: !view.landscape
                    width: layout.columnWidth
                    height: portraitLanguage.height
                    ActionButton {
                        id: portraitLanguage
                        anchors.horizontalCenter: parent.horizontalCenter
                        element: view.login.ButtonLanguage
                    }
                }
            }
        }
    }

    SkinText {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 10 * view.u
        // The corner items are scaled as a whole too, so that they draw in the sizes of the
        // interface font that the rest of the window uses.
        scale: view.u
        transformOrigin: Item.BottomLeft
        role: "BackgroundColorI2"
        text: view.login.TextVersion.text
        font.pixelSize: Style.smallFontSize
    }

    ActionButton {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10 * view.u
        scale: view.u
        transformOrigin: Item.TopRight
        element: view.login.ButtonQuitGame
    }
}
