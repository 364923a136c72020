pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Ui.Elements
import Quibblix.Windows.UnknownWords as UnknownWords

// The words the game refused in this run, to propose, and the dictionary browser: a search that
// folds accents, up to 100 words from where the search stands, and the button that proposes the
// search or reports it when the dictionary holds it.
Item {
    id: view
    required property UnknownWords.UnknownWordsWindow controller
    readonly property UnknownWords.UnknownWordsWindow unknown: controller
    anchors.fill: parent

    readonly property real u: InterfaceScaler.scaleFactor

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }
    Connections {
        target: view.unknown
        function onSearchFieldFocused() { searchField.forceActiveFocus() }
        function onDictionaryScrollRequested(row: int) { browser.positionViewAtIndex(row, ListView.Contain) }
    }

    component WordRows: ListView {
        id: rows
        required property ListElement element
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        visible: element.visible
        model: element.items
        Basic.ScrollBar.vertical: Basic.ScrollBar { }
        delegate: Component {
            Rectangle {
                id: row
                required property string modelData
                required property int index
                readonly property bool chosen: index === rows.element.currentIndex
                width: ListView.view.width
                height: 38
                radius: Style.smallRadius
                Accessible.role: Accessible.ListItem
                Accessible.name: row.modelData
                Accessible.selectable: true
                Accessible.selected: row.chosen
                Accessible.onPressAction: rows.element.Choose(row.index)
                color: chosen ? Skins.role.PrimaryColor : "transparent"
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    width: parent.width - 24
                    text: row.modelData
                    textFormat: Text.PlainText
                    color: row.chosen ? Skins.role.PrimaryColorI : Skins.role.PanelTextNormalColor
                    font.pixelSize: Style.fontSize
                    font.bold: row.chosen
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: rows.element.Choose(row.index)
                }
            }
        }
    }

    Item {
        width: parent.width / view.u
        height: parent.height / view.u
        scale: view.u
        transformOrigin: Item.TopLeft

        ActionButton {
            id: back
            x: 10; y: 10
            outlined: true
            element: view.unknown.ButtonClose
        }
        Column {
            id: top
            anchors.top: back.bottom
            anchors.topMargin: 6
            width: Math.min(parent.width - 2 * Style.padding, 460)
            x: (parent.width - width) / 2
            spacing: 8

            SkinText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.unknown.HeaderText.text
                font.pixelSize: 30
                font.bold: true
            }
            SkinText {
                width: parent.width
                text: view.unknown.RecentWordsText.text
                font.bold: true
            }
            SkinText {
                visible: view.unknown.NoRecentWordsText.visible
                width: parent.width
                role: "BackgroundColorI2"
                text: view.unknown.NoRecentWordsText.text
            }
            Rectangle {
                visible: !view.unknown.NoRecentWordsText.visible
                width: parent.width
                height: Math.min(3, view.unknown.RecentWordMultiList.items.length) * 40 + 12
                radius: Style.radius
                color: Skins.role.PanelBackgroundColor
                WordRows {
                    objectName: "RecentWordMultiList"
                    anchors.fill: parent
                    anchors.margins: 6
                    element: view.unknown.RecentWordMultiList
                }
            }
            ActionButton {
                anchors.right: parent.right
                outlined: true
                element: view.unknown.ButtonClearList
            }
            SkinText {
                width: parent.width
                text: view.unknown.DictionaryText.text
                font.bold: true
            }
            InputField {
                id: searchField
                objectName: "SearchWordInputField"
                width: parent.width
                element: view.unknown.SearchWordInputField
                accessibleName: view.unknown.DictionaryText.text
                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
            }
            Row {
                width: parent.width
                spacing: Style.spacing
                ActionButton {
                    objectName: "ButtonNewWordSubmit"
                    primary: true
                    element: view.unknown.ButtonNewWordSubmit
                }
                ActionButton {
                    objectName: "ButtonReportUnwantedWord"
                    outlined: true
                    element: view.unknown.ButtonReportUnwantedWord
                }
            }
        }
            Rectangle {
            anchors.top: top.bottom
            anchors.topMargin: Style.spacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Style.padding
            width: top.width
            x: top.x
            radius: Style.radius
            color: Skins.role.PanelBackgroundColor
            SkinText {
                anchors.centerIn: parent
                visible: view.unknown.DictionaryLoadingText.visible
                role: "PanelTextDarkColor"
                text: view.unknown.DictionaryLoadingText.text
            }
            WordRows {
                id: browser
                objectName: "DictionaryWordMultiList"
                anchors.fill: parent
                anchors.margins: 6
                element: view.unknown.DictionaryWordMultiList
            }
        }
    }
}
