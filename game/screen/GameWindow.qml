pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Game
import Quibblix.Ui
import Quibblix.Text
import Quibblix.Toolkit
import "parts"

// The game screen. Portrait: the round and the clock on top, the scoreboard and the found words
// below them, the word being typed, the letters and their buttons at the bottom, where a thumb
// reaches them. Landscape: the scoreboard and the found words on the left, the play on the right.
Item {
    id: view
    required property GameController controller
    readonly property GameController game: controller
    readonly property ScreenReaderTexts spoken: controller.screenReader
    anchors.fill: parent
    // The keys belong to the letters: a button of the window below that kept the focus would
    // otherwise take Enter as its own press.
    onVisibleChanged: if (visible) forceActiveFocus()

    readonly property bool landscape: width > height * 1.1
    readonly property real u: Math.max(0.6, landscape ? Math.min(height / 620, width / 1000)
                                                      : Math.min(width / 420, height / 760))
    readonly property real margin: 12 * u

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }
    Image {
        anchors.fill: parent
        source: Skins.role.BackgroundSprite
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: width
        sourceSize.height: height
    }

    // The round's title and its clock.
    Item {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: view.margin }
        height: 52 * view.u
        GameButton {
            id: backButton
            objectName: "ButtonBack"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            u: view.u
            text: "\u2190"
            Accessible.name: view.spoken.Back.text
            onClicked: view.game.ButtonBack_Clicked()
        }
        Text {
            objectName: "RoundText"
            anchors { left: backButton.right; right: clockText.left; margins: 10 * view.u; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: view.game.roundText.text
            color: Skins.role.BackgroundColorI
            font.pixelSize: 24 * view.u
            font.bold: true
        }
        Text {
            id: clockText
            objectName: "Clock"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: view.game.clockText.visible
            text: view.game.clockText.text
            color: view.game.clockText.color
            font.pixelSize: 36 * view.u
            font.bold: true
            font.family: Fonts.interfaceFamily
            Accessible.role: Accessible.Clock
            Accessible.name: view.spoken.TimeLeft.text + " " + text
                             + (view.game.clockWarning.visible ? ", " + view.spoken.LittleTimeLeft.text : "")
            // The warning's mark: the flash alone would tell it by colour, and only for a moment.
            Rectangle {
                objectName: "ClockWarningMark"
                visible: view.game.clockWarning.visible && clockText.visible
                anchors { fill: parent; leftMargin: -8 * view.u; rightMargin: -8 * view.u }
                radius: 8 * view.u
                color: "transparent"
                border.width: Math.max(2, 3 * view.u)
                border.color: Skins.role.BackgroundColorI
            }
        }
    }

    // The scoreboard and the found words.
    Item {
        id: info
        anchors { left: parent.left; top: topBar.bottom; margins: view.margin }
        width: view.landscape ? parent.width * 0.42 : parent.width - 2 * view.margin
        height: view.landscape ? parent.height - topBar.height - 3 * view.margin : parent.height * 0.36

        Rectangle {
            id: scorePanel
            anchors { left: parent.left; right: parent.right; top: parent.top }
            // As tall as the table, up to a little over half of the column: a lone player's board
            // leaves the room to the found words.
            height: Math.min(parent.height * (view.landscape ? 0.55 : 0.58),
                             scoreBoard.implicitHeight + modeButtons.height + 20 * view.u)
            radius: 12 * view.u
            color: Skins.role.PanelBackgroundColor
            border.width: Skins.role.PanelFrameEnabled ? 2 : 0
            border.color: Skins.role.PanelFrameColor

            Row {
                id: modeButtons
                anchors { right: parent.right; top: parent.top; margins: 6 * view.u }
                spacing: 6 * view.u
                Repeater {
                    model: view.game.scoreBoardModeButtons
                    Rectangle {
                        id: modeButton
                        required property ScoreBoardModeButton modelData
                        required property int index
                        objectName: "ButtonScoreBoardMode" + index
                        visible: modelData.visible
                        width: 30 * view.u
                        height: 22 * view.u
                        radius: height / 2
                        color: modelData.selected ? Skins.role.PanelTextLightColor : Skins.role.PanelTextDarkColor
                        opacity: modelData.opacity
                        Accessible.role: Accessible.Button
                        Accessible.name: view.spoken.ScoreBoardMode.text + " " + modelData.label.text
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        Accessible.onPressAction: modelData.Click()
                        Text {
                            anchors.centerIn: parent
                            text: modeButton.modelData.label.text
                            color: Skins.role.PanelBackgroundColor
                            font.pixelSize: 14 * view.u
                            font.bold: true
                        }
                        MouseArea { anchors.fill: parent; anchors.margins: -6 * view.u; onClicked: modeButton.modelData.Click() }
                    }
                }
            }
            RichText {
                id: scoreBoard
                objectName: "ScoreBoard"
                anchors { left: parent.left; right: parent.right; top: modeButtons.bottom; leftMargin: 12 * view.u; rightMargin: 12 * view.u; topMargin: 2 * view.u }
                text: view.game.scoreBoardText.text
                color: Skins.role.PanelTextNormalColor
                font.family: Fonts.interfaceFamily
                font.pixelSize: 16 * view.u
                clip: true
                height: parent.height - modeButtons.height - 10 * view.u
                onWidthChanged: view.game.SetScoreBoardBox(width, font)
                onFontChanged: view.game.SetScoreBoardBox(width, font)
                Accessible.role: Accessible.Table
                Accessible.name: view.spoken.ScoreBoard.text
                // The table is one rich text; a screen reader gets a row per player.
                Column {
                    Repeater {
                        model: view.game.scoreBoardSpokenRows.text.split("\n").filter(row => row !== "")
                        Item {
                            required property string modelData
                            objectName: "ScoreBoardRow"
                            width: 1
                            height: 1
                            Accessible.role: Accessible.Row
                            Accessible.name: modelData
                        }
                    }
                }
            }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: scorePanel.bottom; bottom: parent.bottom; topMargin: view.margin }
            radius: 12 * view.u
            color: Skins.role.PanelBackgroundColor
            border.width: Skins.role.PanelFrameEnabled ? 2 : 0
            border.color: Skins.role.PanelFrameColor
            RoundProgressBar {
                id: progressBar
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 * view.u }
                progress: view.game.roundProgress
                u: view.u
            }
            Flickable {
                id: foundWordsScroll
                anchors {
                    left: parent.left; right: parent.right; bottom: parent.bottom
                    top: progressBar.visible ? progressBar.bottom : parent.top
                    margins: 10 * view.u
                }
                contentWidth: width
                contentHeight: foundWords.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                RichText {
                    id: foundWords
                    objectName: "FoundWordsText"
                    width: foundWordsScroll.width
                    height: implicitHeight
                    wrap: true
                    text: view.game.foundWordsWithPointsText.text
                    color: Skins.role.PanelTextNormalColor
                    font.family: Fonts.interfaceFamily
                    font.pixelSize: 17 * view.u
                }
                Text {
                    visible: view.game.foundWordsText.text === "" && view.game.wordGroup.centerControlsVisible
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: view.game.NoWordsYet.text
                    color: Skins.role.PanelTextDarkColor
                    font.pixelSize: 15 * view.u
                    font.italic: true
                }
            }
        }
    }

    // The play: the word, the letters and their buttons.
    Item {
        id: play
        anchors {
            left: view.landscape ? info.right : parent.left
            right: parent.right
            top: view.landscape ? topBar.bottom : info.bottom
            bottom: parent.bottom
            margins: view.margin
        }

        Item {
            id: wordRow
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 60 * view.u
            visible: view.game.wordGroup.centerControlsVisible

            GameButton {
                id: backspace
                objectName: "ButtonBackspace"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                u: view.u
                visible: view.game.buttonBackspace.visible
                text: view.game.buttonBackspace.label.text
                Accessible.name: view.spoken.DeleteLetter.text
                onClicked: view.game.buttonBackspace.Click()
                onLongClicked: view.game.buttonBackspace.LongClick()
            }
            Text {
                id: currentWord
                objectName: "CurrentWordText"
                anchors { left: backspace.right; right: enter.left; margins: 8 * view.u; verticalCenter: parent.verticalCenter }
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16 * view.u
                text: view.game.currentWordText.text
                color: view.game.currentWordText.color
                font.pixelSize: 38 * view.u
                font.bold: true
                font.letterSpacing: 2 * view.u
                Accessible.role: Accessible.StaticText
                Accessible.name: view.spoken.CurrentWord.text + ": " + text
            }
            // The points of a word just accepted, beside it for a moment.
            WordPointsTip {
                anchors { left: currentWord.left; leftMargin: (currentWord.width + currentWord.paintedWidth) / 2 + 6 * view.u; verticalCenter: currentWord.verticalCenter }
                progress: view.game.roundProgress
                u: view.u
            }
            GameButton {
                id: enter
                objectName: "ButtonEnter"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                u: view.u
                primary: true
                visible: view.game.buttonEnter.visible
                text: view.game.buttonEnter.label.text
                onClicked: view.game.buttonEnter.Click()
            }

            // The verdict on a word: it fades by itself, and every new verdict starts the fade anew.
            Rectangle {
                id: tooltip
                objectName: "WordTooltip"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -height * 0.6 }
                z: 2
                visible: view.game.wordTooltip.visible && opacity > 0
                width: tooltipText.implicitWidth + 28 * view.u
                height: tooltipText.implicitHeight + 14 * view.u
                radius: height / 2
                color: view.game.wordTooltip.color
                Text {
                    id: tooltipText
                    anchors.centerIn: parent
                    text: view.game.wordTooltip.text
                    color: Skins.role.PrimaryColorI
                    font.pixelSize: 17 * view.u
                    font.bold: true
                }
                Connections {
                    target: view.game.wordTooltip
                    function onVisibleChanged() { if (view.game.wordTooltip.visible) fade.restart() }
                }
                SequentialAnimation {
                    id: fade
                    PropertyAction { target: tooltip; property: "opacity"; value: 1 }
                    PauseAnimation { duration: 1400 }
                    NumberAnimation { target: tooltip; property: "opacity"; to: 0; duration: 600 }
                }
                FPSVoter { shown: fade.running }
            }

            // The party's dictionary is on its way: its words are checked once it is there.
            Rectangle {
                id: dictionaryNotice
                objectName: "DictionaryNotice"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 * view.u }
                z: 1
                visible: view.game.dictionaryNotice !== ""
                width: Math.min(play.width, noticeText.implicitWidth + 28 * view.u)
                height: noticeText.implicitHeight + 12 * view.u
                radius: height / 2
                color: Skins.role.PanelBackgroundColor
                border.color: Skins.role.PanelFrameColor
                Text {
                    id: noticeText
                    anchors { fill: parent; leftMargin: 14 * view.u; rightMargin: 14 * view.u }
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: view.game.dictionaryNotice
                    color: Skins.role.PanelTextNormalColor
                    font.pixelSize: 15 * view.u
                    font.italic: true
                    SequentialAnimation on opacity {
                        running: dictionaryNotice.visible
                        loops: Animation.Infinite
                        NumberAnimation { to: 0.45; duration: 500 }
                        NumberAnimation { to: 1; duration: 500 }
                    }
                }
                FPSVoter { shown: dictionaryNotice.visible }
            }
        }

        // The flying copy of an accepted word rises from the word towards the found words.
        // At the size of the word it copies: the same font, fitted to the same width.
        Text {
            objectName: "FlyingWord"
            visible: view.game.flyingWord.visible
            x: wordRow.x + currentWord.x
            width: currentWord.width
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: currentWord.fontSizeMode
            minimumPixelSize: currentWord.minimumPixelSize
            y: wordRow.y + (wordRow.height - height) / 2 - view.game.flyingWord.rise * (view.landscape ? 120 : 180) * view.u
            opacity: view.game.flyingWord.opacity
            text: view.game.flyingWord.text
            color: Skins.role.PrimaryColor
            font: currentWord.font
            z: 3
        }

        Item {
            id: letterArea
            objectName: "LetterFolder"
            anchors { left: parent.left; right: parent.right; top: wordRow.bottom; bottom: controls.top; topMargin: 10 * view.u; bottomMargin: 10 * view.u }
            visible: view.game.wordGroup.letterFolderVisible
            onWidthChanged: report()
            onHeightChanged: report()
            Component.onCompleted: report()
            function report() { view.game.SetLetterArea(width, height, 74 * view.u) }
            Repeater {
                model: view.game.letterTiles
                LetterTileView {
                    required property LetterTile modelData
                    tile: modelData
                    spoken: view.spoken
                    size: view.game.wordGroup.tileSize
                    sliding: !view.game.wordGroup.mixing
                }
            }
        }

        Row {
            id: controls
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 12 * view.u
            visible: view.game.wordGroup.centerControlsVisible
            GameButton {
                objectName: "ButtonMix"
                u: view.u
                text: view.game.buttonMix.label.text
                onClicked: view.game.buttonMix.Click()
            }
            GameButton {
                id: hintButton
                objectName: "ButtonHint"
                u: view.u
                text: view.game.buttonHint.label.text + "  " + view.game.textHintCount.text
                onClicked: view.game.buttonHint.Click()
                // The glow draws the eye to new hints for a few pulses, then rests: a glow
                // that never stops would redraw the screen all round long.
                Glow {
                    id: hintGlow
                    visible: view.game.hintGlow.visible
                    running: glowTime.running
                    color: Skins.role.ButtonLetterTextHintFirst
                }
                Timer { id: glowTime; interval: 3600 }
                function pulse() { if (view.game.hintGlow.visible) glowTime.restart() }
                Connections {
                    target: view.game.textHintCount
                    function onTextChanged() { hintButton.pulse() }
                }
                Connections {
                    target: view.game.hintGlow
                    function onVisibleChanged() { hintButton.pulse() }
                }
            }
            GameButton {
                objectName: "ButtonLayout"
                u: view.u
                text: view.game.buttonLayout.label.text
                onClicked: view.game.buttonLayout.Click()
            }
        }

        RoundEndedPanel {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 * view.u }
            // The review of a long round scrolls within the play area.
            height: Math.min(implicitHeight, parent.height - 16 * view.u)
            game: view.game
            u: view.u
        }
    }

    // Somebody asked to join in vain: a tap leads to the friend-party window to answer. Over the
    // foot of the found words, so that the scoreboard and the letters stay in sight.
    Rectangle {
        objectName: "SomebodyWantsToPlayWithYouNotification"
        visible: view.game.SomebodyWantsToPlayWithYouNotification.visible
        anchors { left: info.left; right: info.right; bottom: info.bottom; margins: 6 * view.u }
        height: notificationText.implicitHeight + 24 * view.u
        radius: 12 * view.u
        color: Skins.role.PrimaryColor
        border.width: 2
        border.color: Skins.role.PrimaryColorI
        Text {
            id: notificationText
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 * view.u }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: view.game.SomebodyWantsToPlayWithYouNotification.text
            color: Skins.role.PrimaryColorI
            font.pixelSize: 17 * view.u
            font.bold: true
        }
        Accessible.role: Accessible.Button
        Accessible.name: notificationText.text
        Accessible.onPressAction: view.game.SomebodyWantsToPlayWithYouNotification_Clicked()
        MouseArea { anchors.fill: parent; onClicked: view.game.SomebodyWantsToPlayWithYouNotification_Clicked() }
    }

    LeavePartyPanel {
        anchors.fill: parent
        game: view.game
        u: view.u
    }

    HelpPopupPanel {
        anchors.fill: parent
        game: view.game
        u: view.u
    }

    DefinitionPopupPanel {
        anchors.fill: parent
        game: view.game
        u: view.u
    }
}
