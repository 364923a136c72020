import QtQuick
import Quibblix.Ui
import "qml"

// The login window. Portrait: everything in one column. Landscape: the name of the game, the
// language and the version on the left, the form on the right.
Item {
    id: view
    property QtObject controller: null
    readonly property QtObject login: controller
    anchors.fill: parent
    // Interface units to pixels, from the interface scaler.
    readonly property real baseUnit: interfaceScaler ? interfaceScaler.scaleFactor : 1

    readonly property bool landscape: width > height * 1.1
    // Side by side, the two columns have the height of the screen to fill, not a portrait's.
    readonly property real u: landscape ? Math.min(height / 600, width / 1000) : baseUnit
    readonly property var t: login.texts
    readonly property real margin: 20 * u


    Connections {
        target: view.login
        function onFieldMarked(field) {
            if (field === "UserName") userNameField.takeFocus()
            else passwordField.takeFocus()
        }
    }

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }
    Image {
        anchors.fill: parent
        source: Skins.role.BackgroundSprite
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(width, height)
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, layout.implicitHeight + 2 * view.margin)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: layout
            columns: view.landscape ? 2 : 1
            columnSpacing: 36 * view.u
            rowSpacing: 18 * view.u
            verticalItemAlignment: Grid.AlignVCenter
            x: (scroller.width - width) / 2
            y: Math.max(view.margin, (scroller.height - implicitHeight) / 2)

            readonly property real columnWidth: view.landscape
                ? Math.min((view.width - 3 * view.margin) / 2, 420 * view.u)
                : Math.min(view.width - 2 * view.margin, 440 * view.u)

            Column {
                id: heading
                width: layout.columnWidth
                spacing: 10 * view.u

                Text {
                    id: header
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: view.login.HeaderText.text
                    color: Skins.role.BackgroundColorI
                    font.pixelSize: 34 * view.u
                    font.bold: true
                    MouseArea {
                        anchors.fill: parent
                        pressAndHoldInterval: 2000
                        onPressAndHold: view.login.ButtonHeader_LongClicked()
                    }
                }
                Text {
                    visible: view.login.ServerInfoText.visible
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.login.ServerInfoText.text
                    color: Skins.role.BackgroundColorI2
                    font.pixelSize: 15 * view.u
                }
                Text {
                    visible: view.login.TextWarningTestServer.visible
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.login.TextWarningTestServer.text
                    color: Skins.role.ErrorColor
                    font.pixelSize: 16 * view.u
                    font.bold: true
                }
                Text {
                    visible: view.login.TextLinkPlayStoreEffect.visible
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: view.login.TextLinkPlayStoreEffect.text
                    color: Skins.role.PrimaryColor
                    font.pixelSize: 15 * view.u
                    font.underline: true
                }
                LanguageButton {
                    visible: view.landscape
                    anchors.horizontalCenter: parent.horizontalCenter
                }
            }

            Rectangle {
                id: panel
                width: layout.columnWidth
                height: form.implicitHeight + 2 * padding
                readonly property real padding: 18 * view.u
                radius: 14 * view.u
                color: Skins.role.PanelBackgroundColor
                border.width: Skins.role.PanelFrameEnabled ? 2 * view.u : 0
                border.color: Skins.role.PanelFrameColor

                Column {
                    id: form
                    x: panel.padding; y: panel.padding
                    width: panel.width - 2 * panel.padding
                    spacing: 12 * view.u

                    SkinTextField {
                        id: userNameField
                        objectName: "UserNameInputField"
                        width: parent.width
                        u: view.u
                        label: view.t.LabelUserName.text
                        text: view.login.userName
                        errorText: view.login.ErrorMessageUserDoesNotExists.text
                        errorShown: view.login.ErrorMessageUserDoesNotExists.visible
                        onEdited: (text) => view.login.userName = text
                        onAccepted: passwordField.takeFocus()
                    }
                    SkinTextField {
                        id: passwordField
                        objectName: "PasswordInputField"
                        width: parent.width
                        u: view.u
                        password: true
                        masked: view.login.passwordMasked
                        label: view.t.LabelPassword.text
                        text: view.login.password
                        errorText: view.login.ErrorMessagePasswordWrong.text
                        errorShown: view.login.ErrorMessagePasswordWrong.visible
                        onEdited: (text) => view.login.password = text
                        onAccepted: view.login.ButtonLogin_Clicked()
                        onMaskToggled: view.login.passwordMasked = !view.login.passwordMasked
                    }
                    Text {
                        objectName: "ButtonResetPassword"
                        anchors.right: parent.right
                        text: view.t.ButtonResetPassword.text
                        color: Skins.role.PanelTextLightColor
                        font.pixelSize: 15 * view.u
                        font.underline: true
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -8 * view.u
                            onClicked: view.login.ButtonResetPassword_Clicked()
                        }
                    }
                    Item {
                        width: parent.width
                        height: Math.max(saveLabel.implicitHeight, saveSwitch.implicitHeight)
                        Text {
                            id: saveLabel
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - saveSwitch.width - 10 * view.u
                            wrapMode: Text.Wrap
                            text: view.t.LabelSavePassword.text
                            color: Skins.role.PanelTextNormalColor
                            font.pixelSize: 16 * view.u
                        }
                        SkinSwitch {
                            id: saveSwitch
                            objectName: "SavePasswordToggle"
                            u: view.u
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            checked: view.login.savePassword
                            onToggled: (on) => view.login.SavePasswordToggle_ValueChanged(on)
                        }
                    }
                    Text {
                        visible: view.login.ErrorMessageClientVersionTooOld.visible
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: view.login.ErrorMessageClientVersionTooOld.text
                        color: Skins.role.ErrorColor
                        font.pixelSize: 14 * view.u
                        font.bold: true
                    }
                    SkinButton {
                        width: parent.width
                        u: view.u
                        primary: true
                        objectName: "ButtonLogin"
                        text: view.t.ButtonLogin.text
                        onClicked: view.login.ButtonLogin_Clicked()
                    }
                    SkinButton {
                        objectName: "ButtonRegister"
                        width: parent.width
                        u: view.u
                        outline: true
                        text: view.t.ButtonRegister.text
                        onClicked: view.login.ButtonRegister_Clicked()
                    }
                    Rectangle {
                        width: parent.width; height: 1 * view.u
                        color: Skins.role.PanelTextDarkColor
                        opacity: 0.5
                    }
                    SkinButton {
                        width: parent.width
                        u: view.u
                        objectName: "ButtonOfflineGame"
                        outline: true
                        text: view.t.ButtonOfflineGame.text
                        busy: view.login.waitingForDictionary
                        onClicked: view.login.ButtonOfflineGame_Clicked()
                    }
                    Text {
                        visible: view.login.waitingForDictionary
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: view.t.TextDictionaryLoading.text
                        color: Skins.role.PanelTextLightColor
                        font.pixelSize: 14 * view.u
                    }
                    Text {
                        visible: view.login.dictionaryFailed
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: view.t.TextDictionaryFailed.text
                        color: Skins.role.ErrorColor
                        font.pixelSize: 14 * view.u
                        font.bold: true
                    }
                    Column {
                        visible: view.login.testServerMode
                        width: parent.width
                        spacing: 8 * view.u
                        SkinTextField {
                            width: parent.width
                            u: view.u
                            label: "URL"
                            text: view.login.testServerUrl
                            onAccepted: view.login.TestServerUrlInputField_OnEndEdit(text)
                        }
                        Row {
                            spacing: 10 * view.u
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Debug"
                                color: Skins.role.PanelTextNormalColor
                                font.pixelSize: 16 * view.u
                            }
                            SkinSwitch {
                                u: view.u
                                checked: view.login.debugMode
                                onToggled: (on) => view.login.DebugModeToggle_ValueChanged(on)
                            }
                        }
                    }
                }
            }

            Item {
                visible: !view.landscape
                width: layout.columnWidth
                height: bottomLanguage.height
                LanguageButton { id: bottomLanguage; anchors.horizontalCenter: parent.horizontalCenter }
            }
        }
    }

    component LanguageButton: SkinButton {
        objectName: "ButtonLanguage"
        u: view.u
        text: view.t.LabelLanguage.text + ": " + view.login.languageName
        onClicked: view.login.ButtonLanguage_Clicked()
    }

    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 10 * view.u
        text: view.login.TextVersion.text
        color: Skins.role.BackgroundColorI2
        font.pixelSize: 13 * view.u
    }

    SkinButton {
        objectName: "ButtonQuitGame"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10 * view.u
        implicitWidth: 0
        width: Math.max(implicitHeight, quitLabelWidth.width + 28 * view.u)
        u: view.u
        text: view.t.ButtonQuitGame.text
        onClicked: view.login.Close()
        TextMetrics { id: quitLabelWidth; text: view.t.ButtonQuitGame.text; font.pixelSize: 19 * view.u; font.bold: true }
    }
}
