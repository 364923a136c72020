import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Windows.Ranking as Ranking
import Quibblix.Toolkit

// The profile of a chosen leaderboard entry in an info popup near the tap.
Item {
    id: view
    required property Ranking.ProfilePopupWindow controller
    anchors.fill: parent

    AlphaPopupWindow {
        controller: view.controller
        Lobby.ProfilePanel {
            objectName: "RankingProfile"
            width: 280
            profile: view.controller.Profile
        }
    }
}
