#pragma once

#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "windows/ranking/ProfilePopupWindow.h"
#include "windows/ranking/TopUserMultiList.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Common::Responses {
struct LeaderboardResponse;
}

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Windows::Ranking {

// The server's leaderboard, one row per player in the server's order, with the caller's own row
// chosen and scrolled to; a tapped row shows that player's profile in a popup.
class RankingWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ranking window is made by the scene")
    Q_PROPERTY(Quibblix::Windows::Ranking::TopUserMultiList* RankingList READ RankingList CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    // What a screen reader says after a row's counts, where the row shows signs.
    Q_PROPERTY(Quibblix::I18n::TranslatedText* SpokenAchievements READ SpokenAchievements CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* SpokenStars READ SpokenStars CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LastNDaysText READ LastNDaysText CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClose READ ButtonClose CONSTANT)
public:
    RankingWindow(Root::ProgramGlobal& root, Ui::FrameLoop& loop, Ui::FPSController* governor, QObject* parent = nullptr);

    using EscHandlerWindow::Show;
    void Show(EscHandlerWindow* caller) override;
    // Closing the profile popup keeps the list; any other child window closing reloads it.
    void ReShow(EscHandlerWindow* closedChild) override;
    void Refresh();

    ProfilePopupWindow& ProfileAlphaPopupWindow() { return profileAlphaPopupWindow; }
    Lobby::Profile& Profile() { return *profileAlphaPopupWindow.GetProfile(); }
    TopUserMultiList* RankingList() { return &rankingList; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* LastNDaysText() { return &lastNDaysText; }
    I18n::TranslatedText* SpokenAchievements() { return &spokenAchievements; }
    I18n::TranslatedText* SpokenStars() { return &spokenStars; }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }

private:
    void ShowLeaderboard(const Common::Responses::LeaderboardResponse& response);
    void RankingList_Chosen(int index);
    void RankingList_Scrolled();
    void CloseProfilePopup();

    Root::ProgramGlobal& root;
    ProfilePopupWindow profileAlphaPopupWindow;
    TopUserMultiList rankingList;
    I18n::TranslatedText headerText;
    I18n::TranslatedText lastNDaysText;
    I18n::TranslatedText spokenAchievements;
    I18n::TranslatedText spokenStars;
    Ui::ButtonElement buttonClose;
};

} // namespace Quibblix::Windows::Ranking
