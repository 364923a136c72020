pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.I18n
import Quibblix.Lobby as Lobby
import Quibblix.Text
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Ui.Elements
import "qml"

// The friend-party window: the greeting, the rounds and round length of a new party with its
// create button, the friend's name with the join button and what the server said about it, and
// the last friends, each to pick or to remove.
AccountForm {
    id: view
    required property Lobby.FriendPartyWindow controller
    readonly property Lobby.FriendPartyWindow friends: controller
    header: friends.HeaderText.text
    closeButton: friends.ButtonClose

    intro: RichText {
        objectName: "TextStartPartyInfo"
        width: parent ? parent.width : 0
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        text: view.friends.TextStartPartyInfo.text
        color: Skins.role.BackgroundColorI
        font.family: Fonts.interfaceFamily
        font.pixelSize: Style.fontSize + 1
    }

    Connections {
        target: view.friends
        function onFieldFocused(field: InputFieldElement) { nameField.forceActiveFocus() }
    }

    StepSlider {
        id: roundTime
        objectName: "RoundTimeSecSlider"
        width: parent.width
        label: view.friends.LabelRoundTime.text
        valueText: view.friends.RoundTimeSecText.text
        values: view.friends.roundTimeSecValues
        onMoved: view.friends.RoundTimeSecSlider.Move(index)
        Binding { roundTime.index: view.friends.RoundTimeSecSlider.value }
    }
    StepSlider {
        id: maxRound
        objectName: "MaxRoundSlider"
        width: parent.width
        label: view.friends.LabelMaxRound.text
        valueText: view.friends.MaxRoundText.text
        values: view.friends.maxRoundValues
        onMoved: view.friends.MaxRoundSlider.Move(index)
        Binding { maxRound.index: view.friends.MaxRoundSlider.value }
    }
    ActionButton {
        width: parent.width
        primary: true
        element: view.friends.ButtonCreateParty
    }

    Item { width: 1; height: 8 }
    Row {
        width: parent.width
        spacing: Style.spacing
        InputField {
            id: nameField
            width: parent.width - join.width - parent.spacing
            element: view.friends.UserNameInputField
            placeholderText: view.friends.LabelUserName.text
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onAccepted: view.friends.ButtonJoinParty.Click()
        }
        ActionButton {
            id: join
            element: view.friends.ButtonJoinParty
        }
    }
    Repeater {
        model: [view.friends.ErrorMessageUserNotOnline, view.friends.ErrorMessageUserNotInParty,
                view.friends.ErrorMessageCantJoinPartyAnymore]
        SkinText {
            required property TranslatedText modelData
            objectName: modelData.objectName
            visible: modelData.visible
            width: parent.width
            role: "ErrorColor"
            text: modelData.text
        }
    }

    SkinText {
        visible: view.friends.FriendsMultiList.items.length > 0
        width: parent.width
        text: view.friends.LabelFriends.text
        font.bold: true
    }
    Repeater {
        model: view.friends.FriendsMultiList.items
        Row {
            id: friendRow
            required property string modelData
            required property int index
            width: parent.width
            spacing: Style.spacing
            ActionButton {
                objectName: "Friend" + friendRow.index
                width: parent.width - remove.width - parent.spacing
                outlined: true
                text: friendRow.modelData
                onClicked: view.friends.FriendsMultiList.Choose(friendRow.index)
            }
            ActionButton {
                id: remove
                objectName: "RemoveFriend" + friendRow.index
                outlined: true
                text: view.friends.ButtonRemoveFriend.text
                Accessible.name: text + " " + friendRow.modelData
                onClicked: view.friends.FriendsMultiList_Remove(friendRow.index)
            }
        }
    }
}
