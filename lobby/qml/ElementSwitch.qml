import QtQuick
import Quibblix.Toolkit
import Quibblix.Ui.Elements

// An on/off switch that shows a controller's switch and reports the user's flips to it.
OnOffSwitch {
    required property ToggleElement element
    text: element.label.text
    checked: element.checked
    visible: element.visible
    enabled: element.interactable
    onToggled: element.Toggle(checked)
}
