import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Ui.Elements
import Quibblix.Toolkit
import "qml"

// The registration form: user name, password, e-mail, the puzzle and its answer. Each check's
// message shows in the error line of the field it concerns.
AccountForm {
    id: view
    required property Lobby.RegistrationWindow controller
    readonly property Lobby.RegistrationWindow registration: controller
    header: registration.HeaderText.text
    closeButton: registration.ButtonClose

    Connections {
        target: view.registration
        function onFieldFocused(field: InputFieldElement) {
            const fields = [userNameField, passwordField, emailField, answerField]
            for (const item of fields)
                if (item.element === field)
                    item.forceActiveFocus()
        }
    }

    InputField {
        id: userNameField
        width: parent.width
        element: view.registration.UserNameInputField
        placeholderText: view.registration.LabelUserName.text
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onAccepted: passwordField.forceActiveFocus()
    }
    PasswordField {
        id: passwordField
        width: parent.width
        element: view.registration.PasswordInputField
        placeholderText: view.registration.LabelPassword.text
        strength: view.registration.passwordStrength
        revealed: !view.registration.passwordMasked
        onRevealedChanged: view.registration.passwordMasked = !revealed
        onAccepted: emailField.forceActiveFocus()
    }
    InputField {
        id: emailField
        width: parent.width
        element: view.registration.EmailInputField
        placeholderText: view.registration.LabelEmail.text
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onAccepted: answerField.forceActiveFocus()
    }
    PuzzlePicture {
        width: parent.width
        puzzle: view.registration.Puzzle
    }
    Row {
        width: parent.width
        spacing: Style.spacing
        InputField {
            id: answerField
            width: parent.width - newPicture.width - parent.spacing
            element: view.registration.IAmNotRobotSolutionInputField
            placeholderText: view.registration.LabelIAmNotRobotSolution.text
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: 4
            onAccepted: view.registration.ButtonRegisterUser.Click()
        }
        ActionButton {
            id: newPicture
            outlined: true
            element: view.registration.ButtonGetIAmNotRobotPuzzle
        }
    }
    SkinText {
        visible: view.registration.ErrorMessageClientVersionTooOld.visible
        width: parent.width
        wrapMode: Text.Wrap
        role: "ErrorColor"
        text: view.registration.ErrorMessageClientVersionTooOld.text
        font.bold: true
    }
    ActionButton {
        width: parent.width
        primary: true
        element: view.registration.ButtonRegisterUser
    }
}
