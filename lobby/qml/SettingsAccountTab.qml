import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Toolkit
import Quibblix.Ui.Elements

// The account tab: user name and e-mail, then the password change in two steps: the current
// password first, the new one after it. Each check's message shows under its field.
Column {
    id: tab
    required property Lobby.SettingsWindow settings
    spacing: Style.spacing

    Connections {
        target: tab.settings
        function onFieldFocused(field: InputFieldElement) {
            for (const item of [userNameField, emailField, oldPasswordField, newPasswordField])
                if (item.element === field && tab.visible)
                    item.forceActiveFocus()
        }
    }

    SkinText {
        objectName: "TextChangeTemporaryPassword"
        visible: tab.settings.TextChangeTemporaryPassword.visible
        width: parent.width
        role: "PrimaryColor"
        font.bold: true
        text: tab.settings.TextChangeTemporaryPassword.text
    }
    InputField {
        id: userNameField
        width: parent.width
        element: tab.settings.UserNameInputField
        placeholderText: tab.settings.LabelUserName.text
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onAccepted: emailField.forceActiveFocus()
    }
    InputField {
        id: emailField
        width: parent.width
        element: tab.settings.EmailInputField
        placeholderText: tab.settings.LabelEmail.text
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onAccepted: (oldPasswordField.visible ? oldPasswordField : newPasswordField).forceActiveFocus()
    }
    Column {
        objectName: "OldPasswordFolder"
        visible: tab.settings.OldPasswordFolder.visible
        width: parent.width
        spacing: Style.spacing
        PasswordField {
            id: oldPasswordField
            width: parent.width
            element: tab.settings.OldPasswordInputField
            placeholderText: tab.settings.LabelOldPassword.text
            revealed: !tab.settings.oldPasswordMasked
            onRevealedChanged: tab.settings.oldPasswordMasked = !revealed
            onAccepted: tab.settings.ButtonBeginEdit.Click()
        }
        ActionButton {
            anchors.right: parent.right
            outlined: true
            element: tab.settings.ButtonBeginEdit
        }
    }
    Column {
        objectName: "NewPasswordFolder"
        visible: tab.settings.NewPasswordFolder.visible
        width: parent.width
        spacing: Style.spacing
        PasswordField {
            id: newPasswordField
            width: parent.width
            element: tab.settings.NewPasswordInputField
            placeholderText: tab.settings.LabelNewPassword.text
            strength: tab.settings.newPasswordStrength
            revealed: !tab.settings.newPasswordMasked
            onRevealedChanged: tab.settings.newPasswordMasked = !revealed
            onAccepted: tab.settings.ButtonSaveAccount.Click()
        }
        ActionButton {
            anchors.right: parent.right
            outlined: true
            element: tab.settings.ButtonCancelEdit
        }
    }
    ActionButton {
        width: parent.width
        primary: true
        element: tab.settings.ButtonSaveAccount
    }
}
