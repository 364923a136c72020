/*
 * Keeps a list of parties in step with the server and takes the player from it into a game.
 * Opening or returning to the window hides the list and requests it, and the frame update repeats
 * the request while time passes. Each request carries the hash of the last good answer, so an
 * answer with the same non-zero hash leaves the rows alone. Joining a row and creating a party end
 * in the same answer handler, which reports a failure or hands the party to the game screen.
 */
#include "lobby/PartyBrowserWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Log.h"
#include "game/screen/GameController.h"
#include "i18n/Trans.h"
#include "lobby/MainMenu.h"
#include "lobby/PartyBrowserWindowTexts.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerInfo.h"
#include "net/session/ServerTooltip.h"
#include "ui/FrameLoop.h"
#include "ui/Skin.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using Common::Responses::ErrorCodes;
using I18n::Trans;
using Net::WordServiceAgent;
using Root::Session;
namespace Endpoints = Wire::Endpoints;

namespace {

const QString JOIN_TOOLTIP_TAG = u"joinparty"_s;

// Shows nothing when there is no tooltip instance. It plays no sound either; a caller that wants
// one plays it itself.
void ShowJoinError(const QString& text)
{
    if (Net::ServerTooltip* tooltip = Net::ServerTooltip::The())
        tooltip->Show(text, Net::ServerTooltip::Types::Error, JOIN_TOOLTIP_TAG);
}

} // namespace

PartyBrowserWindow::PartyBrowserWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      frameLoop(frameLoop),
      buttonCreateParty(u"ButtonCreateParty"_s, PartyBrowserWindowTranslations(u"ButtonCreateParty"_s), this),
      buttonClose(u"ButtonClose"_s, PartyBrowserWindowTranslations(u"ButtonClose"_s), this)
{
    setObjectName(u"PartyBrowserWindow"_s);
    // These texts are members, not heap objects. Parenting them puts them under the window, which
    // is the root that Opened passes on to have its translated texts refreshed. Members are
    // destroyed before the QObject base, so they leave the parent before it would delete its
    // children.
    for (const auto& [text, name] : {std::pair{&headerText, u"HeaderText"_s}, {&textEmptyList, u"TextEmptyList"_s},
                                     {&spokenOpen, u"SpokenOpen"_s}, {&spokenClosed, u"SpokenClosed"_s}}) {
        text->setObjectName(name);
        text->setParent(this);
        text->SetTranslationList(PartyBrowserWindowTranslations(name));
    }
    connect(&buttonCreateParty, &Ui::ButtonElement::clicked, this, &PartyBrowserWindow::ButtonCreateParty_Clicked);
    connect(&buttonClose, &Ui::ButtonElement::clicked, this, &PartyBrowserWindow::Close);
    connect(&Session::Events(), &Root::SessionEvents::OnRefreshed, this, &PartyBrowserWindow::OnSessionRefreshed);
    // Rows already made take on a new skin here, as they outlive a single answer and are reused.
    connect(&Ui::Skins::Skin::Events(), &Ui::Skins::SkinEvents::OnSkinCurrentChanged, this, [this] {
        for (PartyInfoListItem* row : rows)
            row->ApplySkin(Ui::Skins::Skin::Current());
    });
}

void PartyBrowserWindow::ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent)
{
    EscHandlerWindow::ShowPopup(caller, newParent);
    Opened();
}

void PartyBrowserWindow::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    Opened();
}

void PartyBrowserWindow::Opened()
{
    Trans::RefreshTranslatedTextsUnder(this);
    // The headers follow a language chosen while the window was away.
    RefreshRows(true);
    // Hidden until the next OK answer, so rows left from an earlier visit don't pass for current
    // ones. A failed answer leaves the list hidden.
    SetListVisible(false);
    RequestList();
    // The timer's next request comes a whole period after this one, not on the next frame.
    lastRefeshTimeFromServer = ApplicationSec();
}

// Whole seconds, floored just as Update floors the frame time, so the stored value and the one
// compared with it are on the same scale.
int PartyBrowserWindow::ApplicationSec() const
{
    return int(std::floor(frameLoop.Current().Time));
}

void PartyBrowserWindow::RequestList()
{
    // Without an agent nothing is sent, and the timer simply tries again a period later.
    if (WordServiceAgent* agent = WordServiceAgent::The())
        agent->Call<Endpoints::GetPartyInfoList>(
            QString(), this, [this](const Common::Responses::PartyInfoListResponse* response) { OnPartyInfoListAnswer(response); },
            Session::ID(), currentPartyInfoListResponseHash);
}

void PartyBrowserWindow::Update(const Ui::Frame& frame)
{
    EscHandlerWindow::Update(frame);
    for (PartyInfoListItem* row : rows)
        row->UpdateFlash(frame.DeltaTime);
    const int t = int(std::floor(frame.Time));
    // Frames come many times a second, but the rows are refreshed only when the whole second
    // changes. The initial -1 differs from any real time, so the first update refreshes them.
    if (t != lastRefeshTimeLeft) {
        RefreshRows(false);
        lastRefeshTimeLeft = t;
    }
    // The comparison is strict, so a constant of 7 gives a period of 8 s: after a request at
    // second 100, 107 < 107 fails and 107 < 108 sends the next one.
    if (lastRefeshTimeFromServer + REFRESH_FROM_SERVER_FREQUENCY_SEC < t) {
        RequestList();
        lastRefeshTimeFromServer = t;
    }
}

void PartyBrowserWindow::RefreshRows(bool force)
{
    for (PartyInfoListItem* row : rows)
        row->Refresh(force);
    textEmptyList.SetVisible(rows.isEmpty());
}

void PartyBrowserWindow::OnPartyInfoListAnswer(const Common::Responses::PartyInfoListResponse* response)
{
    // A failed answer changes neither rows nor hash, so the hash still describes the rows held.
    if (!response || response->ErrorCode != ErrorCodes::OK)
        return;
    // A hash of 0 never counts as unchanged, so the rows are filled again even if the stored hash
    // is 0 too.
    if (response->Hash == 0 || response->Hash != currentPartyInfoListResponseHash) {
        const QList<Common::PartyInfo> parties = response->PartyInfoList.value_or(QList<Common::PartyInfo>());
        const qsizetype countBefore = rows.size();
        // Rows are reused by position and made only when the list outgrows them. With 3 rows and 5
        // parties, rows 0 to 2 get new contents and two are appended.
        for (qsizetype i = 0; i < parties.size(); ++i) {
            if (i == rows.size()) {
                auto* row = new PartyInfoListItem(this);
                connect(row, &PartyInfoListItem::OnItemClicked, this, &PartyBrowserWindow::Row_Clicked);
                rows.append(row);
            }
            rows[i]->SetPartyInfo(parties[i]);
            // Only the last row of a truncated list gets the ellipsis. Passing false to the others
            // clears it from a row that was last in an earlier answer.
            rows[i]->SetEllipsis(response->PartyInfoListIsTruncated && i == parties.size() - 1);
            rows[i]->Refresh(true);
        }
        QList<PartyInfoListItem*> removed;
        while (rows.size() > parties.size())
            removed.append(rows.takeLast());
        // The signal tells of a change in the number of rows only; with an equal count the same
        // row objects stay and carry the new contents.
        if (rows.size() != countBefore)
            Q_EMIT rowsChanged();
        // After the view has let go of them.
        for (PartyInfoListItem* row : removed)
            row->deleteLater();
        textEmptyList.SetVisible(rows.isEmpty());
    }
    // Stored even when 0, and sent with the next request.
    currentPartyInfoListResponseHash = response->Hash;
    // Also when the list is unchanged: showing the window hid it until this answer.
    SetListVisible(true);
}

void PartyBrowserWindow::SetListVisible(bool on)
{
    if (listVisible == on)
        return;
    listVisible = on;
    Q_EMIT listVisibleChanged();
}

void PartyBrowserWindow::Row_Clicked(PartyInfoListItem* row)
{
    // Only an open party is asked for; a click on a closed one ends with the error sound and no
    // call.
    if (!row->IsOpen()) {
        root.PlayErrorAudio();
        return;
    }
    root.PlayButtonAudio();
    if (WordServiceAgent* agent = WordServiceAgent::The())
        agent->Call<Endpoints::JoinPartyID>(
            Trans::Get(Trans::ServiceCall::JoinParty), this,
            [this](const Common::Responses::JoinPartyResponse* response) { OnJoinAnswer(response); }, Session::ID(),
            qint32(row->PartyInfo().ID));
}

void PartyBrowserWindow::ButtonCreateParty_Clicked()
{
    root.PlayButtonAudio();
    if (WordServiceAgent* agent = WordServiceAgent::The())
        agent->Call<Endpoints::CreateParty>(
            Trans::Get(Trans::ServiceCall::JoinParty), this,
            [this](const Common::Responses::JoinPartyResponse* response) { OnJoinAnswer(response); }, Session::ID());
}

// Shared by joining and creating. The game opens only after an OK code, a party in the answer and
// a configured game screen; each earlier exit leaves this window as it is.
void PartyBrowserWindow::OnJoinAnswer(const Common::Responses::JoinPartyResponse* response)
{
    if (!response) {
        root.PlayErrorAudio();
        Common::Log::Info(u"No response from server"_s);
        return;
    }
    switch (response->ErrorCode) {
    case ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled:
        root.PlayErrorAudio();
        ShowJoinError(Trans::Get(Trans::Game::CantJoinPartyBecauseServerMaintenanceScheduled));
        return;
    case ErrorCodes::CantJoinParty:
        root.PlayErrorAudio();
        return;
    case ErrorCodes::OK:
        break;
    default:
        root.PlayErrorAudio();
        Common::Log::Error(u"JoinParty: "_s + Common::Responses::ErrorCodeName(response->ErrorCode));
        return;
    }
    if (!response->Party) {
        ShowJoinError(Trans::Get(Trans::Network::ServerError));
        return;
    }
    WordServiceAgent* agent = WordServiceAgent::The();
    // The server clock is synchronised before the game screen is shown. With no agent left, the
    // round trip counts as 0.
    Net::ServerInfo::SyncServerTimeUTC(response->ServerTimeUTC, agent ? agent->LastCallRoundTripTimeSec : 0.0f);
    auto* game = qobject_cast<GameScreen::GameController*>(root.Configured.GameController.data());
    if (!game) {
        Common::Log::Error(u"JoinParty: there is no online game screen to open"_s);
        return;
    }
    game->Show(this, *response, Session::UserProfile().ExtraLetter);
}

void PartyBrowserWindow::OnSessionRefreshed()
{
    // The refresh event can come while this window is hidden, and then it must not put a popup on
    // top of another window.
    if (!Visible() || !Session::UserProfile().HasNewlyCompletedAchievements())
        return;
    auto* menu = qobject_cast<MainMenu*>(root.Configured.MainMenu.data());
    if (menu && menu->NewlyCompletedAchievementsPopupWindow)
        menu->NewlyCompletedAchievementsPopupWindow->ShowPopup(this);
}

} // namespace Quibblix::Lobby
