import QtQuick
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Windows.Marathon as Marathon

// The marathon-runner window: what the switch does, the switch, and the hints the player has.
ScrollingWindow {
    id: view
    required property Marathon.MarathonRunnerWindow controller
    title: controller.HeaderText.text
    backButton: controller.ButtonBack
    scaleFactor: InterfaceScaler.scaleFactor

    Panel {
        width: parent.width
        height: implicitHeight
        padding: Style.padding + 4

        Column {
            width: parent.width
            spacing: Style.spacing + 4
            SkinText {
                objectName: "TextInfoUsingHintInMarathonRunnerAchievement"
                width: parent.width
                text: view.controller.TextInfoUsingHintInMarathonRunnerAchievement.text
            }
            OnOffSwitch {
                objectName: "MarathonRunnerToggleSwitch"
                width: parent.width
                text: view.controller.MarathonRunnerToggleSwitch.label.text
                checked: view.controller.MarathonRunnerToggleSwitch.checked
                enabled: view.controller.MarathonRunnerToggleSwitch.interactable
                onToggled: view.controller.MarathonRunnerToggleSwitch.Toggle(checked)
            }
            SkinText {
                objectName: "TextCurrentHintCount"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "PrimaryColor"
                font.bold: true
                text: view.controller.TextCurrentHintCount.text
            }
        }
    }
}
