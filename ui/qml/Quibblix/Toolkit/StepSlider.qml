pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Quibblix.Ui

// A slider that stops only at distinct values: `values` lists them in order, and `value` is
// always one of them (`index` is its position). Arrow keys step one value, Home and End jump to
// the ends. With `showTicks` each value has a mark under the track.
FocusScope {
    id: root
    property var values: [0, 1, 2, 3, 4]
    property int index: 0
    readonly property var value: values.length > 0 ? values[Math.max(0, Math.min(index, values.length - 1))] : undefined
    property bool showTicks: true
    property string label: ""
    // Written after the value next to the label (" %").
    property string unit: ""
    // What the label shows for the value, when it is more than the number and its unit ("1:30").
    property string valueText: value === undefined ? "" : String(value) + unit
    signal moved()

    implicitWidth: 320
    implicitHeight: head.height + slider.implicitHeight
    activeFocusOnTab: true

    Item {
        id: head
        width: parent.width
        height: root.label.length > 0 ? caption.implicitHeight + 4 : 0
        Text {
            id: caption
            text: root.label
            visible: root.label.length > 0
            font.pixelSize: Style.fontSize
            color: Skins.role.BackgroundColorI
        }
        Text {
            anchors.right: parent.right
            visible: root.label.length > 0
            text: root.valueText
            font.pixelSize: Style.fontSize
            font.bold: true
            color: Skins.role.BackgroundColorI
        }
    }

    Basic.Slider {
        id: slider
        focus: true
        anchors.top: head.bottom
        width: parent.width
        from: 0
        to: Math.max(1, root.values.length - 1)
        stepSize: 1
        snapMode: Basic.Slider.SnapAlways
        Accessible.role: Accessible.Slider
        Accessible.name: root.label
        Accessible.description: root.valueText
        value: root.index
        onMoved: {
            root.index = Math.round(value)
            root.moved()
        }
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                root.index = event.key === Qt.Key_Home ? 0 : root.values.length - 1
                root.moved()
                event.accepted = true
            }
        }

        background: Item {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 24
            Rectangle {
                width: parent.width
                height: 8
                radius: 4
                anchors.verticalCenter: parent.verticalCenter
                color: Skins.role.SliderBackgroundColor
                Rectangle {
                    width: slider.visualPosition * parent.width
                    height: parent.height
                    radius: parent.radius
                    color: Skins.role.SliderFillColor
                }
            }
            Repeater {
                model: root.showTicks ? root.values.length : 0
                Rectangle {
                    required property int index
                    width: 4; height: 4; radius: 2
                    // Under the track, which is 8 high in the middle of the background.
                    x: (root.values.length > 1 ? index / (root.values.length - 1) : 0) * (slider.availableWidth - width)
                    y: 24 / 2 + 8 / 2 + 4
                    color: index <= root.index ? Skins.role.PrimaryColor : Skins.role.SliderBackgroundColor
                }
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            implicitWidth: 26
            implicitHeight: 26
            radius: 13
            color: Skins.role.SliderHandleColor
            border.width: 2
            border.color: Skins.role.PrimaryColor
            FocusRing { gap: 2; visible: slider.visualFocus }
        }
    }
}
