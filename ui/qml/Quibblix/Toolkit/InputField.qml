import QtQuick
import Quibblix.Ui
import Quibblix.Ui.Elements

// A text field with an underline, a helper line below it and, while `errorText` is not empty,
// the error in place of the helper line and an error sign in the field. The four part colours
// are the properties a skin applier of a controller's element sets; they follow the skin by
// default. Bound to a controller's InputFieldElement through `element`, it shows the element's
// text, state and error, and writes what the user types back into it. Made of plain items, like
// the other components of the first window, so that the start needs no control style.
FocusScope {
    id: field
    property InputFieldElement element: null
    property alias text: input.text
    property alias placeholderText: placeholder.text
    property alias echoMode: input.echoMode
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    property alias inputMethodHints: input.inputMethodHints
    property string helperText: ""
    // What a screen reader calls the field: its placeholder, which is the field's label here.
    property string accessibleName: placeholderText
    property string errorText: element ? element.errorText : ""
    readonly property bool hasError: errorText.length > 0
    // Room on the right for signs that a derived field puts into the box.
    property int trailingSpace: 0
    default property alias trailing: signs.data
    // Shown between the box and the helper line, such as a strength bar.
    property alias between: betweenLine.data

    property color underlineNormalColor: Skins.role.InputFieldSignColor
    property color underlineHighlightedColor: Skins.role.PrimaryColor
    property color helperTextColor: Skins.role.BackgroundColorI
    property color errorColor: Skins.role.ErrorColor

    signal accepted()

    visible: element ? element.visible : true
    enabled: element ? element.interactable : true
    implicitWidth: 320

    Binding {
        target: input
        property: "text"
        value: field.element ? field.element.text : ""
        when: field.element !== null
    }
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true

    Column {
        id: column
        width: parent.width
        spacing: 5


        Rectangle {
            id: box
            width: parent.width
            height: Style.controlHeight
            radius: Style.smallRadius
            color: Skins.role.InputFieldColor

            TextInput {
                id: input
                focus: true
                anchors.fill: parent
                anchors.rightMargin: (field.hasError ? errorSign.width + 8 : 0) + field.trailingSpace
                leftPadding: 12
                rightPadding: 8
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                selectByMouse: true
                font.pixelSize: Style.fontSize
                color: Skins.role.InputFieldColorI
                selectionColor: Skins.role.PrimaryColor
                selectedTextColor: Skins.role.PrimaryColorI
                Accessible.role: Accessible.EditableText
                Accessible.name: field.accessibleName
                Accessible.description: field.hasError ? field.errorText : field.helperText
                onAccepted: field.accepted()
                onTextEdited: if (field.element) field.element.text = text
            }
            Text {
                id: placeholder
                anchors.fill: input
                leftPadding: input.leftPadding
                rightPadding: input.rightPadding
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font: input.font
                color: Skins.role.InputFieldSignColor
                visible: input.length === 0 && input.preeditText.length === 0
            }
            Row {
                id: signs
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
            }
            Rectangle {
                id: errorSign
                visible: field.hasError
                width: 22; height: 22; radius: 11
                anchors.right: parent.right
                anchors.rightMargin: 10 + field.trailingSpace
                anchors.verticalCenter: parent.verticalCenter
                color: field.errorColor
                Text {
                    anchors.centerIn: parent
                    text: "!"
                    font.pixelSize: Style.fontSize
                    font.bold: true
                    color: Skins.role.ErrorColorI
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: input.activeFocus || field.hasError ? 3 : 2
                radius: 1
                color: field.hasError ? field.errorColor : input.activeFocus ? field.underlineHighlightedColor : field.underlineNormalColor
                Behavior on color { ColorAnimation { duration: Style.shortAnimation } }
            }
        }
        Item {
            id: betweenLine
            width: parent.width
            height: childrenRect.height
            visible: children.length > 0
        }
        Text {
            id: below
            width: parent.width
            leftPadding: 4
            text: field.hasError ? field.errorText : field.helperText
            visible: text.length > 0
            color: field.hasError ? field.errorColor : field.helperTextColor
            font.pixelSize: Style.smallFontSize
            font.bold: field.hasError
            wrapMode: Text.WordWrap
        }
    }
}
