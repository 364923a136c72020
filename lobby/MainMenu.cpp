/*
 * Runs the menu a logged-in player starts from: it fills its texts and buttons from the session's
 * profile, opens other windows, joins a party and logs out. Refreshes of the session and of the
 * server info arrive as events; the first redraws the menu and picks one popup or lets the share
 * button blink, the second decides on the update hint. Windows opened from here get the menu as
 * their caller and come back through ReShow, which also sends usage statistics after a game.
 * Logging out sends the last statistics before it ends the session on the server.
 */
#include "lobby/MainMenu.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Log.h"
#include "game/screen/GameController.h"
#include "game/screen/JoinAnswer.h"
#include "i18n/Trans.h"
#include "lobby/LinksOut.h"
#include "lobby/MainMenuTexts.h"
#include "net/agent/ServerInfoRefresh.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerInfo.h"
#include "platform/DeviceInfo.h"
#include "platform/text/TextFonts.h"
#include "ui/Skin.h"

#include <QVersionNumber>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using App::Settings;
using Common::UserProfile;
using I18n::Trans;
using I18n::TranslatedText;
using Net::ServerInfo;
using Net::WordServiceAgent;
using Root::ProgramGlobal;
using Root::Session;
using Refs = ProgramGlobal::References;
namespace Endpoints = Wire::Endpoints;

namespace {

// Builds a yes/no popup from one base name: "RateApp" takes the texts RateAppQuestion, RateAppYes
// and RateAppNo and names the popup RateAppPopupWindow. A new question needs those three entries
// in the menu's text table.
Ui::DialogPopupWindow* MakeQuestion(Ui::FrameLoop& loop, const QString& name, QObject* parent)
{
    auto* question = new TranslatedText(MainMenuTranslations(name + u"Question"_s));
    auto* yes = new Ui::ButtonElement(u"ButtonYes"_s, MainMenuTranslations(name + u"Yes"_s));
    auto* no = new Ui::ButtonElement(u"ButtonNo"_s, MainMenuTranslations(name + u"No"_s));
    auto* popup = new Ui::DialogPopupWindow(loop, {question}, yes, no, parent);
    popup->setObjectName(name + u"PopupWindow"_s);
    return popup;
}

// Looks for an exact match, not a threshold: a count that jumps over a listed number does not
// match.
template <std::size_t N>
bool IsIn(const std::array<int, N>& counts, qint32 value)
{
    return std::ranges::find(counts, value) != counts.end();
}

using ShareCounts = Settings::MainMenu::ShareApp::Pressed;

} // namespace

// The window buttons get a function that looks up their target instead of the target itself, so a
// window entered in root.Configured after this constructor is still found. These functions hold
// root by reference, so it must outlive the menu.
MainMenu::MainMenu(ProgramGlobal& root, LinksOut& links, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      links(links),
      frameLoop(frameLoop),
      profile(Platform::Text::TextFonts::Symbols(48), this),
      buttonJoinPartyAny(u"ButtonJoinPartyAny"_s, MainMenuTranslations(u"ButtonJoinPartyAny"_s), this),
      buttonPartyBrowser(u"ButtonPartyBrowser"_s, MainMenuTranslations(u"ButtonPartyBrowser"_s),
                         [&root] { return root.Configured.PartyBrowserWindow.data(); },
                         [this](Ui::EscHandlerWindow& target) { OpenWindow(target); }, this),
      buttonJoinPartyFriend(u"ButtonJoinPartyFriend"_s, MainMenuTranslations(u"ButtonJoinPartyFriend"_s),
                            [&root] { return root.Configured.FriendPartyWindow.data(); },
                            [this](Ui::EscHandlerWindow& target) { OpenWindow(target); }, this),
      buttonLuckyWheel(u"ButtonLuckyWheel"_s, MainMenuTranslations(u"ButtonLuckyWheel"_s),
                       [&root] { return root.Configured.LuckyWheelWindow.data(); },
                       [this](Ui::EscHandlerWindow& target) { OpenWindow(target); }, this),
      buttonShareApp(u"ButtonShareApp"_s, MainMenuTranslations(u"ButtonShareApp"_s), this),
      buttonMoreGames(u"ButtonMoreGames"_s, MainMenuTranslations(u"ButtonMoreGames"_s), this),
      buttonCornerMenu(u"ButtonCornerMenu"_s, MainMenuTranslations(u"ButtonCornerMenu"_s), this),
      buttonLanguage(u"ButtonLanguage"_s, MainMenuTranslations(u"ButtonLanguage"_s),
                     [&root] { return root.Configured.LanguagePopupWindow.data(); },
                     [this](Ui::EscHandlerWindow& languages) {
                         // Written with this-> because plain root would name the constructor's
                         // parameter, which this lambda does not capture.
                         this->root.PlayButtonAudio();
                         languages.ShowPopup(this);
                     },
                     this),
      buttonLogout(u"ButtonLogout"_s, MainMenuTranslations(u"ButtonLogout"_s), this),
      cornerMenu(root, links, *this, frameLoop, this),
      rateAppPopupWindow(MakeQuestion(frameLoop, u"RateApp"_s, this)),
      shareAppPopupWindow(MakeQuestion(frameLoop, u"ShareApp"_s, this))
{
    setObjectName(u"MainMenu"_s);
    for (const auto& [text, name] : {std::pair{&headerLabel, u"HeaderLabel"_s},
                                      {&textLinkPlayStoreEffect, u"TextLinkPlayStoreEffect"_s},
                                      {&textHintCount, u"TextHintCount"_s},
                                      {&spokenCornerMenu, u"SpokenCornerMenu"_s}}) {
        // The same string is the object name and the key into the text table, so the two must stay
        // equal.
        text->setObjectName(name);
        // The parent puts these members under the window, where Refresh updates the translated
        // texts. Being members, they are destroyed before the QObject base and leave its child
        // list by then, so they are not deleted twice.
        text->setParent(this);
        text->SetTranslationList(MainMenuTranslations(name));
    }
    // Both event sources are shared and not owned by the menu. With this as the receiver, Qt drops
    // the connections when the menu is destroyed.
    connect(&Session::Events(), &Root::SessionEvents::OnRefreshed, this, &MainMenu::OnSessionRefreshed);
    connect(&ServerInfo::Events(), &Net::ServerInfoEvents::OnRefreshed, this, &MainMenu::OnServerInfoRefreshed);
    connect(&buttonJoinPartyAny, &Ui::ButtonElement::clicked, this, &MainMenu::ButtonJoinPartyAny_Clicked);
    connect(&buttonShareApp, &Ui::ButtonElement::clicked, this, &MainMenu::ButtonShareApp_Clicked);
    connect(&buttonMoreGames, &Ui::ButtonElement::clicked, this, &MainMenu::ButtonMoreGames_Clicked);
    connect(&buttonCornerMenu, &Ui::ButtonElement::clicked, this, &MainMenu::ButtonCornerMenu_Clicked);
    connect(&buttonLogout, &Ui::ButtonElement::clicked, this, &MainMenu::ButtonLogout_Clicked);

    HideAllPopups();
    // The wheel stays hidden until Refresh passes on its availability from the profile, and the
    // store link until the server info names a newer version.
    buttonLuckyWheel.SetVisible(false);
    textLinkPlayStoreEffect.SetVisible(false);
}

void MainMenu::Show(EscHandlerWindow* caller)
{
    Show(caller, nullptr);
}

void MainMenu::Show(EscHandlerWindow* caller, EscHandlerWindow* windowToReturnTo)
{
    EscHandlerWindow::Show(caller, windowToReturnTo);
    Refresh();
    // The test for a null caller matters: without it, a menu shown by nobody while no login window
    // is configured would compare null with null and pass for a login.
    if (caller && caller == root.Configured.LoginWindow.data()) {
        if (Session::UserProfile().HasUnreadNews() && NewsPopupWindow)
            NewsPopupWindow->ShowPopup(this);
    } else if (WordServiceAgent* agent = WordServiceAgent::The()) {
        Net::RefreshServerInfoFromServer(*agent, root.ClientOS());
    }
}

void MainMenu::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    if (closedChild && closedChild == root.Configured.LanguagePopupWindow.data())
        return;
    Refresh();
    // Not forced, so after a game the statistics go out only if they are due.
    if (closedChild && closedChild == root.Configured.GameController.data())
        RefreshMyStatAndSendItIfNeeded(false);
}

// Takes everything from the current profile and keeps nothing from the last run, so it may be
// called as often as needed.
void MainMenu::Refresh()
{
    const UserProfile& user = Session::UserProfile();
    headerLabel.SetStringFormatParameters({root.AppName()});
    textHintCount.SetStringFormatParameters({user.HintCount});
    // Shown first: the refresh of the texts passes hidden buttons by, and a button that appears
    // afterwards would keep the language of its last refresh.
    buttonPartyBrowser.Refresh();
    buttonJoinPartyFriend.Refresh();
    buttonLuckyWheel.Refresh(user.LuckyWheelAvailable());
    // The language's name is itself a translated text, so it is fetched anew each time; a stored
    // one would outlast a change of language.
    buttonLanguage.Label()->SetStringFormatParameters({Trans::Get(Trans::Misc::LanguageName)});
    buttonLanguage.Refresh();
    Trans::RefreshTranslatedTextsUnder(this);
    profile.Show(user);
}

// Passing the menu as the caller lets the closing window come back to ReShow.
void MainMenu::OpenWindow(Ui::EscHandlerWindow& target)
{
    root.PlayButtonAudio();
    target.Show(this);
}

void MainMenu::OnSessionRefreshed()
{
    // Logging out refreshes the session too, and calls for nothing.
    if (!Visible() || !Session::IsLoggedIn())
        return;
    // The old popups go before a new one is chosen, so a refresh leaves at most one open. The
    // blinking is decided only when no popup came up; otherwise it stays as it was.
    Refresh();
    HideAllPopups();
    if (!ShowFirstPopup())
        SetShareButtonBlinking(ShareButtonShouldBlink(Session::UserProfile()));
}

void MainMenu::HideAllPopups()
{
    cornerMenu.Hide();
    rateAppPopupWindow->Hide();
    shareAppPopupWindow->Hide();
    // Unlike the corner menu and the two questions, which the constructor makes, these two windows
    // may not exist.
    for (EscHandlerWindow* popup : {NewlyCompletedAchievementsPopupWindow.data(), NewsPopupWindow.data()})
        if (popup)
            popup->Hide();
}

// Tries achievements, then the rate or share reminder, then news, and stops at the first one
// shown. News held back by a reminder gets its turn at a later refresh, since the stored party
// count then silences the reminder.
bool MainMenu::ShowFirstPopup()
{
    const UserProfile& user = Session::UserProfile();
    // A popup whose window does not exist yet cannot be shown: the next one that applies is.
    if (user.HasNewlyCompletedAchievements() && NewlyCompletedAchievementsPopupWindow) {
        NewlyCompletedAchievementsPopupWindow->ShowPopup(this);
        return true;
    }
    Settings& settings = Settings::The();
    switch (ReminderFor(user, Session::LastPartyWonByMe(), settings.MainMenuPartyCount)) {
    case Reminder::Rate:
        // Stored before the answer is known, so a refusal counts too: after a reminder at 40
        // parties, the next needs at least 41.
        settings.MainMenuPartyCount = user.PartyCount();
        rateAppPopupWindow->ShowPopup(this, [this] { links.ButtonRateApp_Clicked(this); }, {});
        return true;
    case Reminder::Share:
        settings.MainMenuPartyCount = user.PartyCount();
        shareAppPopupWindow->ShowPopup(this, [this] { links.ButtonShareApp_Clicked(this); }, {});
        return true;
    case Reminder::None: break;
    }
    if (user.HasUnreadNews() && NewsPopupWindow) {
        NewsPopupWindow->ShowPopup(this);
        return true;
    }
    return false;
}

Ui::EscHandlerWindow* MainMenu::ShownPopup() const
{
    // The casts give the list a single element type, which the loop needs. The corner menu is left
    // out, so an open one does not count as a shown popup.
    for (EscHandlerWindow* popup : {NewlyCompletedAchievementsPopupWindow.data(), static_cast<EscHandlerWindow*>(rateAppPopupWindow),
                                    static_cast<EscHandlerWindow*>(shareAppPopupWindow), NewsPopupWindow.data()})
        if (popup && popup->Visible())
            return popup;
    return nullptr;
}

// Decides from its arguments alone. With 35 wins, the last party won and neither button pressed,
// 35 is a multiple of 5 and of 7, and Rate comes first; once rating was pressed, the same numbers
// give Share.
MainMenu::Reminder MainMenu::ReminderFor(const UserProfile& profile, bool lastPartyWonByMe, int partyCountAtLastReminder)
{
    const qint32 won = profile.PartyWonCount();
    if (profile.PartyCount() <= partyCountAtLastReminder)
        return Reminder::None;
    // Zero wins must be excluded by hand, because 0 % 5 is 0 as well.
    if (!profile.PressedRateApp() && lastPartyWonByMe && won > 0 && won % 5 == 0)
        return Reminder::Rate;
    // Once the player has shared, the fixed list of win counts replaces the rule of every seventh
    // win.
    const bool share = profile.PressedShareApp() ? IsIn(ShareCounts::ShowPopupWindow::PartyWonCounts, won) : won > 0 && won % 7 == 0;
    return share ? Reminder::Share : Reminder::None;
}

// Counts parties played, not won: before the first share the button blinks at 7, 14, 21 and so on,
// and afterwards at the listed counts.
bool MainMenu::ShareButtonShouldBlink(const UserProfile& profile)
{
    const qint32 parties = profile.PartyCount();
    return profile.PressedShareApp() ? IsIn(ShareCounts::BlinkButton::PartyCounts, parties) : parties > 0 && parties % 7 == 0;
}

// Signals only a real change, so repeated calls with the same value do not disturb the view.
void MainMenu::SetShareButtonBlinking(bool on)
{
    if (shareButtonBlinking == on)
        return;
    shareButtonBlinking = on;
    Q_EMIT shareButtonBlinkingChanged();
}

void MainMenu::OnServerInfoRefreshed()
{
    // Compared as versions: "1.10" is newer than "1.9", which a comparison of texts gets wrong.
    const QVersionNumber latest = QVersionNumber::fromString(ServerInfo::Values().ClientVersionLatest);
    // A latest version that cannot be parsed is null and gives no hint. Trailing zeros count in
    // this comparison, 1.2 being lower than 1.2.0, so the server and the app must write versions
    // with the same number of parts.
    const bool outdated = !latest.isNull() && QVersionNumber::fromString(Platform::DeviceInfo::AppVersion()) < latest;
    if (outdated)
        textLinkPlayStoreEffect.SetStringFormatParameters({root.AppUrlCurrent()});
    textLinkPlayStoreEffect.SetVisible(outdated);
}

void MainMenu::ButtonJoinPartyAny_Clicked()
{
    root.PlayButtonAudio();
    WordServiceAgent* agent = WordServiceAgent::The();
    if (!agent)
        return;
    agent->Call<Endpoints::JoinPartyAny>(
        Trans::Get(Trans::ServiceCall::JoinParty), this,
        [this, agent](const Common::Responses::JoinPartyResponse* response) {
            // Must stay first, as everything below reads the response.
            if (!GameScreen::BroughtParty(response, u"JoinPartyAny"_s))
                return;
            // The clock is set before the game opens, so the game starts with the synchronised
            // server time.
            ServerInfo::SyncServerTimeUTC(response->ServerTimeUTC, agent->LastCallRoundTripTimeSec);
            // The cast gives null both for a missing window and for one of another type; the menu
            // then stays open.
            auto* game = qobject_cast<GameScreen::GameController*>(root.Configured.GameController.data());
            if (!game) {
                Common::Log::Error(u"JoinPartyAny: there is no online game screen to open"_s);
                return;
            }
            game->Show(this, *response, Session::UserProfile().ExtraLetter);
        },
        Session::ID(), Session::Language());
}

void MainMenu::ButtonShareApp_Clicked()
{
    // Stops at once on the press; the next session refresh without a popup decides again.
    SetShareButtonBlinking(false);
    links.ButtonShareApp_Clicked(this);
}

void MainMenu::ButtonMoreGames_Clicked()
{
    links.ButtonDeveloper_Clicked();
}

// Works as a switch, for the button and for the menu key in Update alike: a second press closes
// the corner menu.
void MainMenu::ButtonCornerMenu_Clicked()
{
    if (cornerMenu.Visible()) {
        cornerMenu.Close();
        return;
    }
    root.PlayButtonAudio();
    cornerMenu.ShowPopup(this);
}

void MainMenu::Update(const Ui::Frame& frame)
{
    EscHandlerWindow::Update(frame);
    if (frame.Input.MenuDown)
        ButtonCornerMenu_Clicked();
}

void MainMenu::RefreshMyStatAndSendItIfNeeded(bool force, Action actionAfterSending)
{
    const double now = frameLoop.Current().Time;
    // Worked out before the record is created and its time overwritten below. With a frequency of
    // 10 minutes and a record stamped at 100 s, sending is due after 700 s.
    const bool due = force || !myStat || now > myStat->Time + ServerInfo::Values().StatisticsSendFrequencyMinutes * 60.0;
    if (!myStat)
        myStat.emplace();
    WordServiceAgent* agent = WordServiceAgent::The();
    myStat->SetAvgCallRoundTripTimeSec(agent ? agent->AvgCallRoundTripTimeSec() : 0.0f);
    if (const Ui::Skins::Skin* skin = Ui::Skins::Skin::Current())
        myStat->BackgroundPictureName = Ui::Skins::SkinNameText(skin->Name());
    myStat->Time = float(now);
    // The record has been updated by now even if nothing is sent. actionAfterSending is dropped on
    // this path; with force set, only a missing agent leads here.
    if (!due || !agent)
        return;
    agent->Call<Endpoints::SetClientStat>(QString(), this, *myStat, nullptr, Session::ID());
    // The agent hands a server error, a refusal or an empty answer to no callback: what follows
    // the send must not wait for one.
    if (actionAfterSending)
        agent->WhenLastCallEnds(std::move(actionAfterSending));
}

void MainMenu::ButtonLogout_Clicked()
{
    root.PlayButtonCloseAudio();
    // A session the server ended already has nothing to report or to end.
    if (Session::IsLoggedIn()) {
        // Copied because the action runs after the statistics call has ended, when Session::Logout
        // below has already cleared the local session. Waiting for that call lets the statistics
        // go out before the server is told to end the session.
        const QString oldSessionID = Session::ID();
        RefreshMyStatAndSendItIfNeeded(true, [this, oldSessionID] {
            if (WordServiceAgent* agent = WordServiceAgent::The())
                agent->Call<Endpoints::Logout>(QString(), this, nullptr, oldSessionID);
        });
    }
    // Does not wait for the server. The session refresh this causes is ignored by
    // OnSessionRefreshed, as nobody is logged in any more.
    Session::Logout();
    HideAllPopups();
    if (Parent()) {
        CloseSilently();
        return;
    }
    // Without a parent there is no window to close back to, so the login window is opened afresh,
    // with no caller.
    Hide();
    if (Ui::EscHandlerWindow* login = root.Configured.LoginWindow.data())
        login->Show(nullptr);
}

} // namespace Quibblix::Lobby
