import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Root
import Quibblix.Windows.Ranking as Ranking
import Quibblix.Toolkit

// The profile of a chosen leaderboard entry in an info popup near the tap. The popup's place is
// in interface units, so the layer it lies on is scaled as the windows are.
Item {
    id: view
    required property Ranking.ProfilePopupWindow controller
    anchors.fill: parent

    Item {
        width: parent.width / InterfaceScaler.scaleFactor
        height: parent.height / InterfaceScaler.scaleFactor
        scale: InterfaceScaler.scaleFactor
        transformOrigin: Item.TopLeft

        AlphaPopupWindow {
            controller: view.controller
            accessibleName: view.controller.Profile.TextUserName.text
            Lobby.ProfilePanel {
                objectName: "RankingProfile"
                width: 280
                profile: view.controller.Profile
            }
        }
    }
}
