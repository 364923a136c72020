/*
 * Loads the leaderboard from the server and shows it, with the user's own row selected. Showing
 * the window starts a refresh, which hides the list and sends the request; the answer refills the
 * list and makes it visible again. A tap on a row fills the profile and opens its popup, and
 * scrolling or a new refresh closes that popup.
 */
#include "windows/ranking/RankingWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "i18n/Trans.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/AnswerLog.h"
#include "net/agent/WordServiceAgent.h"
#include "platform/text/TextFonts.h"
#include "windows/ranking/RankingWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Ranking {

using Common::Responses::LeaderboardResponse;
using I18n::Trans;

RankingWindow::RankingWindow(Root::ProgramGlobal& root, Ui::FrameLoop& loop, Ui::FPSController* governor, QObject* parent)
    : EscHandlerWindow(loop, parent),
      root(root),
      profileAlphaPopupWindow(loop, governor, Platform::Text::TextFonts::Symbols(48), this),
      rankingList(Platform::Text::TextFonts::Symbols(32), root.NumberStringCache, this),
      buttonClose(u"ButtonClose"_s, RankingWindowTranslations(u"ButtonClose"_s), this)
{
    setObjectName(u"RankingWindow"_s);
    Lobby::PlaceTexts(this,
                      {{&headerText, u"HeaderText"_s},
                       {&lastNDaysText, u"LastNDaysText"_s},
                       {&spokenAchievements, u"SpokenAchievements"_s},
                       {&spokenStars, u"SpokenStars"_s}},
                      RankingWindowTranslations);
    // Its text holds a {0} until an answer brings the number of days, so it stays hidden until
    // then.
    lastNDaysText.SetVisible(false);
    connect(&rankingList, &TopUserMultiList::chosen, this, &RankingWindow::RankingList_Chosen);
    connect(&rankingList, &TopUserMultiList::scrolled, this, &RankingWindow::RankingList_Scrolled);
    connect(&buttonClose, &Ui::ButtonElement::clicked, this, &RankingWindow::Close);
}

void RankingWindow::Show(EscHandlerWindow* caller)
{
    EscHandlerWindow::Show(caller);
    Refresh();
}

void RankingWindow::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    // The popup closing changes nothing in the list, and a refresh here would hide the rows and
    // lose the selection for no gain.
    if (closedChild != &profileAlphaPopupWindow)
        Refresh();
}

void RankingWindow::Refresh()
{
    Trans::RefreshTranslatedTextsUnder(this);
    CloseProfilePopup();
    // A hidden list ignores taps, so the old rows can't be chosen while the request runs. With no
    // agent, or a failed answer, the list stays hidden.
    rankingList.SetVisible(false);
    lastNDaysText.SetVisible(false);
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    agent->Call<Wire::Endpoints::GetLeaderboard>(
        QString(), this,
        [guard = QPointer(this)](const LeaderboardResponse* response) {
            // The answer may come after the window is destroyed; the guard is null then and the
            // answer is dropped.
            if (guard && Net::IsOKOrLogged(response))
                guard->ShowLeaderboard(*response);
        },
        Root::Session::ID());
}

void RankingWindow::ShowLeaderboard(const LeaderboardResponse& response)
{
    // Rows are appended, so without this a second refresh would add the new leaderboard below the
    // old one.
    rankingList.Clear();
    if (response.Leaderboard)
        for (const Common::TopUser& user : *response.Leaderboard)
            rankingList.AddItem(user);
    // The extra entry, when the server sends one, goes below the rest; it must be in before the
    // search for the user's name.
    if (response.PlusOneItem)
        rankingList.AddItem(*response.PlusOneItem);
    const QString me = Root::Session::UserName();
    // Stops at the first row with the user's name. If none has it, the -1 left by Clear stands and
    // no row is selected.
    for (int i = 0; i < rankingList.Count(); ++i) {
        if (rankingList.At(i).UserName() == me) {
            rankingList.SelectKey(rankingList.At(i).Key());
            Profile().Show(rankingList.At(i).TopUser());
            break;
        }
    }
    rankingList.SetVisible(true);
    lastNDaysText.SetStringFormatParameters({response.LastNDays});
    lastNDaysText.SetVisible(true);
}

void RankingWindow::RankingList_Chosen(int index)
{
    // The list stores the key before it signals the tap, so this sees the tapped row's key; a
    // negative one means no selection.
    if (rankingList.SelectedKey() < 0)
        return;
    // The tapped row's own record: rows of equal rank share their key, not their player.
    Profile().Show(rankingList.At(index).TopUser());
    profileAlphaPopupWindow.ShowPopup(this);
}

void RankingWindow::RankingList_Scrolled()
{
    CloseProfilePopup();
}

void RankingWindow::CloseProfilePopup()
{
    // Scrolling and refreshing call this whether or not the popup is open.
    if (profileAlphaPopupWindow.Visible())
        profileAlphaPopupWindow.Close();
}

} // namespace Quibblix::Windows::Ranking
