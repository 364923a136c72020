pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Text
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Ui.Elements

// The symbol tab: the user's symbol in its colour over the colour picker; a tap on the symbol
// opens the grid of every symbol, where a tap chooses one and comes back.
Column {
    id: tab
    required property Lobby.SettingsWindow settings
    spacing: Style.spacing

    // The picker follows the controller's colour unless the colour came from the picker itself;
    // a grey keeps the hue it had, which it does not tell.
    function followColor() {
        const c = tab.settings.pickerColor
        if (Qt.colorEqual(c, picker.color))
            return
        if (c.hsvSaturation > 0)
            picker.hue = c.hsvHue
        picker.saturation = c.hsvSaturation
        picker.value = c.hsvValue
    }
    Connections {
        target: tab.settings
        function onPickerColorChanged() { tab.followColor() }
    }
    Component.onCompleted: followColor()

    Column {
        objectName: "ColorSelectorPanel"
        visible: tab.settings.ColorSelectorPanel.visible
        width: parent.width
        spacing: Style.spacing

        SkinText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tab.settings.TextSymbolHelp.text
        }
        Rectangle {
            objectName: "SymbolText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104; height: 104
            radius: Style.radius
            color: Skins.role.BackgroundColor
            border.width: 2
            border.color: Skins.role.PrimaryColor
            activeFocusOnTab: true
            Keys.onSpacePressed: tab.settings.SymbolText_Clicked()
            Keys.onReturnPressed: tab.settings.SymbolText_Clicked()
            FocusRing { visible: parent.activeFocus }
            Text {
                anchors.centerIn: parent
                text: tab.settings.SymbolText.text
                color: tab.settings.SymbolText.color
                font.family: Fonts.symbolFamily
                font.pixelSize: 76
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: tab.settings.SymbolText_Clicked()
            }
        }
        SkinText {
            width: parent.width
            text: tab.settings.TextColorHelp.text
        }
        HsvColorPicker {
            id: picker
            objectName: "ColorPicker"
            width: parent.width
            onEdited: tab.settings.ColorPicker_ColorChanged(picker.color)
        }
    }

    Flickable {
        id: symbolScroll
        objectName: "SymbolScrollRectEx"
        visible: tab.settings.SymbolSelectorPanel.visible
        width: parent.width
        height: Math.min(grid.height, 6 * grid.cell)
        contentWidth: width
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // The chosen symbol is scrolled into view whenever the grid opens.
        function showSelected() {
            const index = tab.settings.selectedSymbolIndex
            if (!visible || index < 0)
                return
            const row = Math.floor(index / grid.columns)
            contentY = Math.max(0, Math.min(contentHeight - height, (row - 2) * grid.cell))
        }
        onVisibleChanged: showSelected()

        Grid {
            id: grid
            objectName: "SymbolSelectorPanel"
            readonly property int cell: 52
            width: parent.width
            columns: Math.max(1, Math.floor(width / cell))
            Repeater {
                model: tab.settings.symbolButtons
                Rectangle {
                    id: symbolButton
                    required property ButtonElement modelData
                    required property int index
                    objectName: modelData.objectName
                    // What the view drives: the test harness finds a button by it.
                    readonly property ButtonElement element: modelData
                    visible: modelData.visible
                    width: grid.cell; height: grid.cell
                    radius: Style.smallRadius
                    // The selection rectangle.
                    color: "transparent"
                    border.width: 3
                    border.color: index === tab.settings.selectedSymbolIndex ? Skins.role.PrimaryColor : "transparent"
                    // The glyphs are pictures a reader cannot say: it hears the symbol's place.
                    Accessible.role: Accessible.Button
                    Accessible.name: tab.settings.TabItemSymbol.label.text + " " + (index + 1)
                    Accessible.selectable: true
                    Accessible.selected: index === tab.settings.selectedSymbolIndex
                    Accessible.onPressAction: if (modelData.interactable) modelData.Click()
                    Text {
                        anchors.centerIn: parent
                        text: symbolButton.modelData.label.text
                        color: tab.settings.pickerColor
                        opacity: symbolButton.modelData.interactable ? 1 : 0.3
                        font.family: Fonts.symbolFamily
                        font.pixelSize: 36
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: symbolButton.modelData.interactable
                        cursorShape: Qt.PointingHandCursor
                        onClicked: symbolButton.modelData.Click()
                    }
                }
            }
        }
    }
}
