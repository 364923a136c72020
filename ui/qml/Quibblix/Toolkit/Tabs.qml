pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Quibblix.Ui

// A row of tabs with the current one underlined; `model` holds their titles. Left and right
// arrows move between the tabs.
Basic.TabBar {
    id: bar
    property var model: []
    focusPolicy: Qt.StrongFocus
    implicitHeight: Style.controlHeight
    Keys.onLeftPressed: currentIndex = Math.max(0, currentIndex - 1)
    Keys.onRightPressed: currentIndex = Math.min(count - 1, currentIndex + 1)

    background: Rectangle {
        color: "transparent"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Skins.role.BackgroundColorI2
        }
    }

    Repeater {
        model: bar.model
        Basic.TabButton {
            id: tab
            required property string modelData
            required property int index
            text: modelData
            focusPolicy: Qt.NoFocus
            // Said outright: the control sets these itself only once a reader is there, which
            // may be after the tab was made.
            Accessible.role: Accessible.PageTab
            Accessible.name: text
            Accessible.selected: bar.currentIndex === index
            // Four titles share a small phone's width.
            leftPadding: 4
            rightPadding: 4
            font.pixelSize: Style.fontSize
            font.bold: bar.currentIndex === index
            implicitHeight: Style.controlHeight
            contentItem: Text {
                text: tab.text
                font: tab.font
                color: Skins.role.BackgroundColorI
                opacity: bar.currentIndex === tab.index ? 1 : 0.7
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            background: Item {
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 16
                    height: 4
                    radius: 2
                    color: Skins.role.PrimaryColor
                    visible: bar.currentIndex === tab.index
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: Style.smallRadius
                    color: "transparent"
                    border.width: Style.focusWidth
                    border.color: Skins.role.BackgroundColorI
                    visible: bar.activeFocus && bar.currentIndex === tab.index
                }
            }
        }
    }
}
