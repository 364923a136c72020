import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Toolkit

// The sound tab: the master volume in tenths and the switches; the first switch rules the others.
Column {
    id: tab
    required property Lobby.SettingsWindow settings
    spacing: Style.spacing

    StepSlider {
        id: volume
        objectName: "VolumeSlider"
        width: parent.width
        label: tab.settings.LabelVolume.text
        unit: " %"
        values: [0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100]
        enabled: tab.settings.VolumeSlider.interactable
        opacity: enabled ? 1 : 0.45
        onMoved: tab.settings.VolumeSlider.Move(index)
        // Survives the slider's own writes, which a plain binding would not.
        Binding { target: volume; property: "index"; value: tab.settings.VolumeSlider.value }
    }
    ElementSwitch { width: parent.width; element: tab.settings.SoundAllToggleSwitch; font.bold: true }
    ElementSwitch { width: parent.width; element: tab.settings.ButtonLetterToggleSwitch }
    ElementSwitch { width: parent.width; element: tab.settings.ClockToggleSwitch }
    ElementSwitch { width: parent.width; element: tab.settings.MenuButtonsToggleSwitch }
}
