pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Windows.Wheel as Wheel

// The lucky wheel: the disc of sixteen sectors turned by the controller's angle each frame, the
// pointer on top that the sector pins knock aside, the prize and the countdown below, and the
// start and back buttons. Laid out in interface units, scaled as a whole.
Item {
    id: view
    required property Wheel.LuckyWheelWindow controller
    readonly property Wheel.LuckyWheel wheel: controller.wheel
    anchors.fill: parent

    readonly property real u: InterfaceScaler.scaleFactor
    // The sectors' prize types, which pick their colours.
    function kinds(): list<int> {
        const found = []
        for (let i = 0; i < wheel.items.length; ++i)
            found.push(wheel.items[i].spriteIndex)
        return found
    }
    readonly property real discSize: Math.min(380, content.width - 2 * Style.padding, content.height * 0.55)

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }
    Image {
        anchors.fill: parent
        source: Skins.role.BackgroundSprite
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: width
        sourceSize.height: height
        asynchronous: true
    }

    Item {
        id: content
        width: parent.width / view.u
        height: parent.height / view.u
        scale: view.u
        transformOrigin: Item.TopLeft

        Column {
            id: layout
            width: Math.min(parent.width - 2 * Style.padding, 440)
            x: (parent.width - width) / 2
            y: Math.max(Style.padding, (parent.height - height) / 2)
            spacing: 12

            SkinText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.controller.HeaderText.text
                font.pixelSize: 30
                font.bold: true
            }

            Item {
                id: stage
                width: parent.width
                height: view.discSize + 26

                // The disc: the sectors are drawn once; the frame loop only turns the item.
                Item {
                    id: disc
                    objectName: "LuckyWheelDisc"
                    width: view.discSize
                    height: view.discSize
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    // The controller's angle counts counter-clockwise; an item's rotation clockwise.
                    rotation: -view.wheel.angle
                    antialiasing: true

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -8
                        radius: width / 2
                        color: Skins.role.PrimaryColor
                        antialiasing: true
                    }
                    Canvas {
                        id: sectors
                        anchors.fill: parent
                        antialiasing: true
                        readonly property color letterColor: Skins.role.LuckyWheelColorI
                        readonly property color multiplierColor: Qt.tint(Skins.role.LuckyWheelColorI, Qt.alpha(Skins.role.PrimaryColor, 0.28))
                        readonly property color starColor: Skins.role.LuckyWheelColor
                        readonly property color noneColor: Skins.role.BackgroundColorI2
                        readonly property color lineColor: Skins.role.PrimaryColor
                        property list<int> kinds: []
                        onLetterColorChanged: requestPaint()
                        onStarColorChanged: requestPaint()
                        onKindsChanged: requestPaint()
                        onPaint: {
                            const g = getContext("2d")
                            const r = width / 2
                            g.reset()
                            for (let i = 0; i < 16; ++i) {
                                const kind = kinds.length > i ? kinds[i] : 0
                                // Sector i lies i steps counter-clockwise from the top.
                                const middle = -Math.PI / 2 - i * Math.PI / 8
                                g.beginPath()
                                g.moveTo(r, r)
                                g.arc(r, r, r, middle - Math.PI / 16, middle + Math.PI / 16, false)
                                g.closePath()
                                g.fillStyle = kind === 1 ? letterColor : kind === 2 ? multiplierColor : kind === 3 ? starColor : noneColor
                                g.fill()
                                g.lineWidth = 2
                                g.strokeStyle = lineColor
                                g.stroke()
                            }
                        }
                    }
                    Repeater {
                        model: view.wheel.items
                        Item {
                            id: sector
                            required property Wheel.LuckyWheelItem modelData
                            required property int index
                            anchors.fill: parent
                            rotation: -22.5 * index
                            Text {
                                y: parent.height * 0.04
                                anchors.horizontalCenter: parent.horizontalCenter
                                // The prize's value is the server's: never read as markup.
                                textFormat: Text.PlainText
                                text: sector.modelData.textForImage
                                visible: text.length > 0
                                color: Skins.role[sector.modelData.textForImageRole]
                                font.pixelSize: view.discSize * (sector.modelData.spriteIndex === 3 ? 0.085 : 0.075)
                                font.bold: true
                            }
                            Text {
                                y: parent.height * 0.125
                                anchors.horizontalCenter: parent.horizontalCenter
                                // Narrower than the sector there, whatever the language.
                                width: view.discSize * 0.13
                                horizontalAlignment: Text.AlignHCenter
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 6
                                textFormat: Text.PlainText
                                text: sector.modelData.textTitle
                                color: Skins.role[sector.modelData.textForImageRole]
                                opacity: 0.8
                                font.pixelSize: view.discSize * 0.029
                                font.bold: true
                            }
                            // The pin between this sector and the next, that knocks the pointer.
                            Rectangle {
                                width: 7; height: 7; radius: 3.5
                                x: parent.width / 2 + Math.sin(Math.PI / 16) * parent.width * 0.485 - width / 2
                                y: parent.height / 2 - Math.cos(Math.PI / 16) * parent.height * 0.485 - height / 2
                                color: Skins.role.PrimaryColorI
                                antialiasing: true
                            }
                        }
                        onItemAdded: sectors.kinds = view.kinds()
                    }
                    Connections {
                        target: view.controller
                        function onStateChanged() { sectors.kinds = view.kinds() }
                    }
                    Rectangle {
                        width: parent.width * 0.16
                        height: width
                        radius: width / 2
                        anchors.centerIn: parent
                        color: Skins.role.PrimaryColor
                        border.width: 3
                        border.color: Skins.role.PrimaryColorI
                        antialiasing: true
                    }
                }

                // The pointer, fixed above the disc; it flashes and is knocked aside at each sector.
                // The lower half of a turned square: recoloured without a repaint every frame.
                Item {
                    id: pointer
                    objectName: "TextPointer"
                    width: 52
                    height: 30
                    clip: true
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 4
                    transformOrigin: Item.Top
                    rotation: -16 * view.wheel.pointerKick
                    Rectangle {
                        width: 36
                        height: 36
                        x: (parent.width - width) / 2
                        y: -height / 2 - 1
                        rotation: 45
                        antialiasing: true
                        color: view.wheel.pointerColor
                        border.width: 3
                        border.color: Skins.role.PrimaryColor
                    }
                }
            }

            // Fixed heights, so that the wheel stays where it is whatever the state shows.
            Item {
                width: parent.width
                height: 118
                Column {
                    width: parent.width
                    anchors.centerIn: parent
                    spacing: 8
                    SkinText {
                        objectName: "TextLoading"
                        visible: view.controller.TextLoading.visible
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: view.controller.TextLoading.text
                    }
                    SeamlessRectangle {
                        visible: view.controller.TextWonItem.visible
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: wonItem.implicitWidth + 36
                        height: wonItem.implicitHeight + 12
                        radius: height / 2
                        color: view.controller.state === Wheel.LuckyWheelWindow.YouGotAnItem ? Skins.role.PrimaryColor : "transparent"
                        Text {
                            id: wonItem
                            objectName: "TextWonItem"
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: view.controller.TextWonItem.text
                            color: view.controller.TextWonItem.color
                            font.pixelSize: Style.headingFontSize + 4
                            font.bold: true
                        }
                    }
                    Text {
                        objectName: "TextDescription"
                        visible: view.controller.TextDescription.visible
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: view.controller.TextDescription.text
                        color: view.controller.TextDescription.color
                        font.pixelSize: Style.fontSize
                    }
                    SkinText {
                        objectName: "TextNextGenerationTimeLeft"
                        visible: view.controller.TextNextGenerationTimeLeft.visible
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        role: "BackgroundColorI2"
                        text: view.controller.TextNextGenerationTimeLeft.text
                        font.pixelSize: Style.fontSize
                    }
                }
            }
            Item {
                width: parent.width
                height: Style.controlHeight * 2.3 + 10
                ActionButton {
                    width: parent.width
                    anchors.top: parent.top
                    height: Style.controlHeight * 1.3
                    primary: true
                    element: view.controller.ButtonStart
                    font.pixelSize: Style.headingFontSize
                    font.bold: true
                }
                ActionButton {
                    width: parent.width
                    anchors.bottom: parent.bottom
                    outlined: true
                    element: view.controller.ButtonClose
                }
            }
        }
    }
}
