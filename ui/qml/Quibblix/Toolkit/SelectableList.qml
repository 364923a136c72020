pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Quibblix.Ui

// A list whose rows are chosen by their key: `model` is a list of { key, text } (or plain
// strings, which are their own keys), `selectedKeys` the chosen keys. With `multiSelection`
// each row toggles; without, choosing a row replaces the choice. Up and down move the current
// row, Space or Enter chooses it.
FocusScope {
    id: list
    property var model: []
    property bool multiSelection: false
    property var selectedKeys: []
    signal selectionChanged()

    implicitWidth: 320
    implicitHeight: 240
    activeFocusOnTab: true

    function keyOf(entry) { return typeof entry === "object" ? entry.key : entry }
    function textOf(entry) { return typeof entry === "object" ? entry.text : String(entry) }
    function isSelected(key) { return selectedKeys.indexOf(key) >= 0 }
    function choose(key) {
        if (multiSelection)
            selectedKeys = isSelected(key) ? selectedKeys.filter(k => k !== key) : selectedKeys.concat([key])
        else
            selectedKeys = [key]
        selectionChanged()
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Style.radius
        color: Skins.role.PanelBackgroundColor
        border.width: Skins.role.PanelFrameEnabled ? 2 : 0
        border.color: Skins.role.PanelFrameColor
        clip: true

        ListView {
            id: view
            focus: true
            anchors.fill: parent
            anchors.margins: 6
            model: list.model
            spacing: 2
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            Basic.ScrollBar.vertical: Basic.ScrollBar { }
            Keys.onSpacePressed: if (currentIndex >= 0) list.choose(list.keyOf(list.model[currentIndex]))
            Keys.onReturnPressed: if (currentIndex >= 0) list.choose(list.keyOf(list.model[currentIndex]))

            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                readonly property bool chosen: list.isSelected(list.keyOf(modelData))
                width: ListView.view.width
                height: 40
                radius: Style.smallRadius
                color: chosen ? Skins.role.PrimaryColor : "transparent"
                border.width: view.activeFocus && ListView.isCurrentItem ? 2 : 0
                border.color: chosen ? Skins.role.PrimaryColorI : Skins.role.PanelTextLightColor
                Accessible.role: Accessible.ListItem
                Accessible.name: list.textOf(row.modelData)
                Accessible.selectable: true
                Accessible.selected: row.chosen
                Accessible.onPressAction: list.choose(list.keyOf(row.modelData))

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    width: parent.width - 24
                    text: list.textOf(row.modelData)
                    font.pixelSize: Style.fontSize
                    font.bold: row.chosen
                    color: row.chosen ? Skins.role.PrimaryColorI : Skins.role.PanelTextNormalColor
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        view.currentIndex = row.index
                        list.forceActiveFocus(Qt.MouseFocusReason)
                        list.choose(list.keyOf(row.modelData))
                    }
                }
            }
        }
    }
    FocusRing { target: frame; visible: list.activeFocus }
}
