import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Ui
import Quibblix.Ui.Elements
import Quibblix.Toolkit
import "qml"

// The password-reset form: the account's e-mail address, the puzzle and its answer, and the
// send button, across which a bar drains while sending is locked.
AccountForm {
    id: view
    required property Lobby.ResetPasswordWindow controller
    readonly property Lobby.ResetPasswordWindow reset: controller
    header: reset.HeaderText.text
    closeButton: reset.ButtonClose

    Connections {
        target: view.reset
        function onFieldFocused(field: InputFieldElement) {
            (field === view.reset.EmailInputField ? emailField : answerField).forceActiveFocus()
        }
    }

    InputField {
        id: emailField
        width: parent.width
        element: view.reset.EmailInputField
        placeholderText: view.reset.LabelEmail.text
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onAccepted: answerField.forceActiveFocus()
    }
    PuzzlePicture {
        width: parent.width
        puzzle: view.reset.Puzzle
    }
    Row {
        width: parent.width
        spacing: Style.spacing
        InputField {
            id: answerField
            width: parent.width - newPicture.width - parent.spacing
            element: view.reset.IAmNotRobotSolutionInputField
            placeholderText: view.reset.LabelIAmNotRobotSolution.text
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: 4
            onAccepted: view.reset.ButtonSendEmail.Click()
        }
        ActionButton {
            id: newPicture
            outlined: true
            element: view.reset.ButtonGetIAmNotRobotPuzzle
        }
    }
    SkinText {
        visible: view.reset.TextInfoRetry.visible
        width: parent.width
        wrapMode: Text.Wrap
        role: "BackgroundColorI2"
        text: view.reset.TextInfoRetry.text
    }
    ActionButton {
        id: send
        width: parent.width
        primary: true
        element: view.reset.ButtonSendEmail
        // The lock still to run, draining from the right.
        Rectangle {
            objectName: "ButtonSendEmailProgressBar"
            visible: view.reset.ButtonSendEmailProgressBar.visible
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: send.radius / 2
            anchors.bottomMargin: 4
            height: 5
            radius: 2
            width: (parent.width - send.radius) * view.reset.sendEmailProgress
            color: Skins.role.ButtonTextColor
            opacity: 0.8
        }
    }
}
