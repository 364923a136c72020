pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Ui

// A password field with a sign that reveals the typed password while it is on, and a strength
// bar of three segments; the controller rates the password and sets `strength` (0 weak,
// 1 medium, 2 strong, -1 for none, which hides the bar).
InputField {
    id: field
    property int strength: -1
    property bool revealed: false
    echoMode: revealed ? TextInput.Normal : TextInput.Password

    // The sign flips `revealed` as OnOffSwitch flips `checked`: a binding the owner put on it
    // comes back afterwards (the owner's handler of the change updates what it is bound to), so
    // the owner can hide the password again later.
    function toggleReveal() {
        flip.flipped = !revealed
        flip.when = true
        flip.when = false
    }
    Binding {
        id: flip
        target: field
        property: "revealed"
        property bool flipped: false
        when: false
        value: flipped
        restoreMode: Binding.RestoreBinding
    }
    trailingSpace: reveal.width + 8
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase

    Item {
        id: reveal
        width: 34; height: 34
        activeFocusOnTab: true
        Keys.onSpacePressed: field.toggleReveal()
        // A switch: checked while the password shows.
        Accessible.role: Accessible.CheckBox
        Accessible.name: field.accessibleName
        Accessible.checkable: true
        Accessible.checked: field.revealed
        Accessible.onToggleAction: field.toggleReveal()
        Accessible.onPressAction: field.toggleReveal()
        readonly property color ink: activeFocus || field.revealed ? Skins.role.PrimaryColor : Skins.role.InputFieldSignColor

        // An eye; struck through while the password is hidden.
        Rectangle {
            anchors.centerIn: parent
            width: 24; height: 14; radius: 7
            color: "transparent"
            border.width: 2
            border.color: reveal.ink
        }
        Rectangle {
            anchors.centerIn: parent
            width: 8; height: 8; radius: 4
            color: reveal.ink
        }
        Rectangle {
            visible: !field.revealed
            anchors.centerIn: parent
            width: 28; height: 2.5; radius: 1
            rotation: -35
            color: reveal.ink
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: Skins.role.PrimaryColor
            visible: reveal.activeFocus
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: field.toggleReveal()
        }
    }

    between: Row {
        visible: field.strength >= 0
        width: field.width
        spacing: 4
        // The segments exist while the bar shows.
        Repeater {
            model: field.strength >= 0 ? 3 : 0
            Rectangle {
                required property int index
                width: (field.width - 8) / 3
                height: 5
                radius: 2
                readonly property color filled: field.strength === 0 ? Skins.role.ErrorColor
                                               : field.strength === 1 ? Skins.role.ButtonLetterTextHintRest
                                               : Skins.role.PartyInfoOpenFrameColor
                color: index <= field.strength ? filled : Skins.role.SliderBackgroundColor
                Behavior on color { ColorAnimation { duration: Style.shortAnimation } }
            }
        }
    }
}
