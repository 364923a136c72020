import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Toolkit

// The appearance tab: the skin (the whole interface recolours as the slider moves), the letter
// layout of the next round, and hiding offensive words.
Column {
    id: tab
    required property Lobby.SettingsWindow settings
    spacing: Style.spacing

    StepSlider {
        id: skinSlider
        objectName: "SkinIndexSlider"
        width: parent.width
        label: tab.settings.LabelSkin.text
        values: tab.settings.skinNames
        onMoved: tab.settings.SkinIndexSlider.Move(index)
        // Survives the slider's own writes, which a plain binding would not.
        Binding { target: skinSlider; property: "index"; value: tab.settings.SkinIndexSlider.value }
    }
    SkinText {
        width: parent.width
        text: tab.settings.LabelLetterLayout.text
    }
    RadioGroup {
        id: layouts
        objectName: "LetterLayoutRadioButtonGroup"
        model: tab.settings.LetterLayoutRadioButtonGroup.items
        onActivated: (index) => tab.settings.LetterLayoutRadioButtonGroup.Choose(index)
        Binding { target: layouts; property: "currentIndex"; value: tab.settings.LetterLayoutRadioButtonGroup.currentIndex }
    }
    ElementSwitch { width: parent.width; element: tab.settings.HideNastyWordsToggleSwitch }
}
