/*
 * Lets the player create a party with a chosen round time and round count, or join the party of a
 * named player. The slider choices live in temporary values that RefreshUI loads from the settings
 * and a creation writes back. Both buttons send a call through the service agent, and the answer
 * arrives later in OnCreated or OnJoined, which open the game screen through OpenGame or show why
 * that failed. OnJoined also keeps the friend list, and Update runs the countdown of a party that
 * cannot be joined any more.
 */
#include "lobby/FriendPartyWindow.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/DurationStringCache.h"
#include "common/Log.h"
#include "game/screen/GameController.h"
#include "game/screen/JoinAnswer.h"
#include "i18n/Trans.h"
#include "lobby/FriendList.h"
#include "lobby/FriendPartyWindowTexts.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerInfo.h"
#include "net/session/ServerTooltip.h"
#include "ui/ColorX.h"
#include "ui/Skin.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using App::Settings;
using Common::Log;
using Common::Responses::ErrorCodeName;
using Common::Responses::ErrorCodes;
using Common::Responses::JoinPartyFriendResponse;
using Common::Responses::JoinPartyResponse;
using I18n::Trans;
using Net::ServerInfo;
using Net::ServerTooltip;
using Root::Session;

namespace {

// The stop nearest to the value, so that a value from an older build still picks a stop.
int IndexOf(const std::vector<int>& values, int value)
{
    // The first of two equally near stops wins: with stops at 60 and 90, a value of 75 gives index
    // 0. The list must not be empty, since the result is used as an index into it.
    const auto nearest = std::ranges::min_element(values, {}, [value](int stop) { return std::abs(stop - value); });
    return static_cast<int>(nearest - values.begin());
}

QVariantList ListOf(const std::vector<int>& values) { return QVariantList(values.begin(), values.end()); }

void ShowErrorTooltip(I18n::TransKey key, const QString& tag)
{
    // Without a tooltip object the message is silently dropped.
    if (ServerTooltip* tooltip = ServerTooltip::The())
        tooltip->Show(Trans::Get(key), ServerTooltip::Types::Error, tag);
}

} // namespace

// The sliders move over the indexes of the value lists, from 0 to size - 1, and not over seconds
// or rounds. A new stop in a list therefore widens its slider by itself.
FriendPartyWindow::FriendPartyWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      roundTimeSecSlider(u"RoundTimeSecSlider"_s, 0, int(ROUND_TIME_SEC_VALUES.size()) - 1, this),
      maxRoundSlider(u"MaxRoundSlider"_s, 0, int(MAX_ROUND_VALUES.size()) - 1, this),
      buttonCreateParty(u"ButtonCreateParty"_s, FriendPartyWindowTranslations(u"ButtonCreateParty"_s), this),
      buttonJoinParty(u"ButtonJoinParty"_s, FriendPartyWindowTranslations(u"ButtonJoinParty"_s), this),
      buttonClose(u"ButtonClose"_s, FriendPartyWindowTranslations(u"ButtonClose"_s), this)
{
    setObjectName(u"FriendPartyWindow"_s);
    PlaceTexts(this, {
        {&headerText, u"HeaderText"_s},
        {&textStartPartyInfo, u"TextStartPartyInfo"_s},
        {&labelRoundTime, u"LabelRoundTime"_s},
        {&labelMaxRound, u"LabelMaxRound"_s},
        {&labelUserName, u"LabelUserName"_s},
        {&labelFriends, u"LabelFriends"_s},
        {&buttonRemoveFriend, u"ButtonRemoveFriend"_s},
        {&errorMessageUserNotExists, u"ErrorMessageUserNotExists"_s},
        {&errorMessageUserNotOnline, u"ErrorMessageUserNotOnline"_s},
        {&errorMessageUserNotInParty, u"ErrorMessageUserNotInParty"_s},
        {&errorMessageCantJoinPartyAnymore, u"ErrorMessageCantJoinPartyAnymore"_s},
    }, FriendPartyWindowTranslations);
    // Only the unknown name is a fault of the field's content, so it alone is tied to the field;
    // the other three messages stand for the whole form.
    errors.Add(errorMessageUserNotExists, userNameInputField);
    errors.Add(errorMessageUserNotOnline);
    errors.Add(errorMessageUserNotInParty);
    errors.Add(errorMessageCantJoinPartyAnymore);
    // A translated element starts out visible, so without this call all four messages would show
    // on a new window.
    errors.HideAll();

    connect(&buttonCreateParty, &Ui::ButtonElement::clicked, this, &FriendPartyWindow::ButtonCreateParty_Clicked);
    connect(&buttonJoinParty, &Ui::ButtonElement::clicked, this, &FriendPartyWindow::ButtonJoinParty_Clicked);
    connect(&buttonClose, &Ui::ButtonElement::clicked, this, &FriendPartyWindow::Close);
    connect(&roundTimeSecSlider, &Ui::SliderElement::moved, this, &FriendPartyWindow::RoundTimeSecSlider_Moved);
    connect(&maxRoundSlider, &Ui::SliderElement::moved, this, &FriendPartyWindow::MaxRoundSlider_Moved);
    connect(&friendsMultiList, &Ui::ListElement::chosen, this, [this](int index) {
        // The member is reached through this because the constructor's parameter of the same name
        // hides it and is not captured.
        this->root.PlayButtonAudio();
        userNameInputField.SetText(friendsMultiList.Items().at(index));
    });
    // Typing a name takes back what was said about the last one.
    connect(&userNameInputField, &Ui::InputFieldElement::textChanged, this, [this] { errors.HideAll(); });
    // A hidden window can skip the refresh, because Show and ReShow run RefreshUI anyway.
    connect(&Session::Events(), &Root::SessionEvents::OnRefreshed, this, [this] {
        if (Visible())
            RefreshUI();
    });
    // The name's colour follows a skin chosen while the window is shown.
    connect(&Ui::Skins::Skin::Events(), &Ui::Skins::SkinEvents::OnSkinCurrentChanged, this, &FriendPartyWindow::RefreshGreeting);
}

QVariantList FriendPartyWindow::RoundTimeSecValueList() const { return ListOf(ROUND_TIME_SEC_VALUES); }

QVariantList FriendPartyWindow::MaxRoundValueList() const { return ListOf(MAX_ROUND_VALUES); }

// The base class shows the window first; the contents are then refreshed and the name field asks
// for the focus. ReShow leaves the focus request out.
void FriendPartyWindow::Show(EscHandlerWindow* caller)
{
    EscHandlerWindow::Show(caller);
    // The player has come to answer: the game screen's invitation has done its work.
    if (auto* game = qobject_cast<GameScreen::GameController*>(root.Configured.GameController.data()))
        game->HideSomebodyWantsToPlayWithYouNotification();
    RefreshUI();
    Q_EMIT fieldFocused(&userNameInputField);
}

void FriendPartyWindow::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    RefreshUI();
}

// Puts the user name, wrapped in a colour tag, into the start text as its parameter. White serves
// when there is no current skin.
void FriendPartyWindow::RefreshGreeting()
{
    const Ui::Skins::Skin* skin = Ui::Skins::Skin::Current();
    const QColor nameColor = skin ? skin->GetColor(Ui::Skins::Source::BackgroundColorI2) : QColor(Qt::white);
    // Both values go into one arg call, so a user name that contains %1 or %2 is not taken for a
    // placeholder.
    textStartPartyInfo.SetStringFormatParameters(
        {u"%1%2,</color>"_s.arg(Ui::ColorX(nameColor).ToTextColorTag(), Session::UserName())});
}

// Brings the whole window in line with the language, the settings and the session. The temporary
// slider values are overwritten too, so a choice that no creation has saved yet returns to the
// saved one.
void FriendPartyWindow::RefreshUI()
{
    RefreshGreeting();
    Trans::RefreshTranslatedTextsUnder(this);
    errors.HideAll();
    RefreshFriendsMultiList();
    const App::FriendPartySettings& custom = Settings::The().CustomParty;
    // A saved value that is no longer a stop moves to the nearest one here. The temporary value is
    // read back from the slider below, so the party gets the stop on display and not the saved
    // number.
    roundTimeSecSlider.SetValue(IndexOf(ROUND_TIME_SEC_VALUES, custom.RoundTimeSec));
    maxRoundSlider.SetValue(IndexOf(MAX_ROUND_VALUES, custom.MaxRound));
    // What the sliders show is what a party is made with.
    tempRoundTimeSec = ROUND_TIME_SEC_VALUES.at(size_t(roundTimeSecSlider.Value()));
    tempMaxRound = MAX_ROUND_VALUES.at(size_t(maxRoundSlider.Value()));
    RefreshSliderTexts();
    const Common::UserProfile& user = Session::UserProfile();
    // This comes last, so the popup opens over a window that is already filled in.
    if (user.HasNewlyCompletedAchievements() && NewlyCompletedAchievementsPopupWindow)
        NewlyCompletedAchievementsPopupWindow->ShowPopup(this);
}

void FriendPartyWindow::RefreshSliderTexts()
{
    roundTimeSecText.SetText(Common::DurationStringCache::Get(tempRoundTimeSec));
    maxRoundText.SetText(QString::number(tempMaxRound));
}

// Keeps the choice in the temporary value only; the settings change when a party is created. The
// index has to lie within the list, as at() throws otherwise, and the slider's range from the
// constructor matches that.
void FriendPartyWindow::RoundTimeSecSlider_Moved(int index)
{
    root.PlayButtonAudio();
    tempRoundTimeSec = ROUND_TIME_SEC_VALUES.at(size_t(index));
    RefreshSliderTexts();
}

void FriendPartyWindow::MaxRoundSlider_Moved(int index)
{
    root.PlayButtonAudio();
    tempMaxRound = MAX_ROUND_VALUES.at(size_t(index));
    RefreshSliderTexts();
}

void FriendPartyWindow::RefreshFriendsMultiList()
{
    friendsMultiList.SetItems(Settings::The().CustomParty.FriendList());
}

// The name must not be empty, or FriendList::Add raises an error. ButtonJoinParty_Clicked turns an
// empty name away before the call, so the names that OnJoined passes on meet this.
void FriendPartyWindow::AddFriend(const QString& name)
{
    FriendList::Add(Settings::The().CustomParty.FriendList(), name);
    RefreshFriendsMultiList();
}

// Takes the name off the list and puts it into the input field, so a removal by mistake can be
// undone by joining that name again. An index outside the list is ignored. The settings are
// changed in memory here; the create and join buttons save them.
void FriendPartyWindow::FriendsMultiList_Remove(int index)
{
    QStringList& friends = Settings::The().CustomParty.FriendList();
    if (index < 0 || index >= friends.size())
        return;
    root.PlayButtonAudio();
    userNameInputField.SetText(friends.takeAt(index));
    RefreshFriendsMultiList();
}

void FriendPartyWindow::ButtonCreateParty_Clicked()
{
    errors.HideAll();
    App::FriendPartySettings& custom = Settings::The().CustomParty;
    // The choices are stored and saved before the agent is looked up, so they are kept even when
    // no call can be made.
    custom.RoundTimeSec = tempRoundTimeSec;
    custom.MaxRound = tempMaxRound;
    root.SaveSettings();
    root.PlayButtonAudio();
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    // The terms are fixed at the click. The request and the later rematch use the same copy, even
    // if the player moves a slider or changes the language while waiting.
    const GameScreen::RematchTerms terms{Trans::CurrentLanguage(), tempMaxRound, tempRoundTimeSec};
    agent->Call<Wire::Endpoints::CreatePartyFriend>(
        Trans::Get(Trans::ServiceCall::JoinParty), this,
        [this, guard = QPointer(this), terms](const JoinPartyResponse* response) {
            // The answer may arrive after the window is gone; the guard is null then and the
            // answer is dropped.
            if (guard)
                OnCreated(response, terms);
        },
        Session::ID(), terms.Language, terms.Rounds, terms.RoundTimeSec);
}

// The terms go to the rematch only after OpenGame has found and shown a game screen; without one
// there is nothing to set.
void FriendPartyWindow::OnCreated(const JoinPartyResponse* response, const GameScreen::RematchTerms& terms)
{
    if (!GameScreen::BroughtParty(response, u"CreatePartyFriend"_s))
        return;
    if (GameScreen::GameController* game = OpenGame(*response))
        game->Rematch()->SetTerms(terms);
}

void FriendPartyWindow::ButtonJoinParty_Clicked()
{
    errors.HideAll();
    const QString typedName = userNameInputField.Text();
    // An empty name gets the same message as an unknown one, without asking the server.
    if (typedName.isEmpty()) {
        root.PlayButtonAudio();
        FormErrors::ShowAndMark(errorMessageUserNotExists, userNameInputField);
        Q_EMIT fieldFocused(&userNameInputField);
        return;
    }
    root.SaveSettings();
    root.PlayButtonAudio();
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    // The typed name is captured by value, so the answer is matched with the name that was sent
    // and not with what the field holds by then.
    agent->Call<Wire::Endpoints::JoinPartyFriend>(
        Trans::Get(Trans::ServiceCall::JoinParty), this,
        [this, guard = QPointer(this), typedName](const JoinPartyFriendResponse* response) {
            if (guard)
                OnJoined(response, typedName);
        },
        Session::ID(), typedName);
}

// The outcome decides what happens to the friend list. A joined party moves the name to the top,
// while a player who is offline, in no party or in a party closed to newcomers is added without
// changing the place of a name already listed. An unknown name is not added, so typing errors stay
// out of the list.
void FriendPartyWindow::OnJoined(const JoinPartyFriendResponse* response, const QString& typedName)
{
    if (!response) {
        Log::Info(u"No response from server"_s);
        return;
    }
    switch (response->ErrorCode) {
    case ErrorCodes::OK:
        // An OK without a party opens nothing: it is shown as a server error, and the name is
        // still kept for another try.
        if (!response->Party) {
            ShowErrorTooltip(Trans::Network::ServerError, u"JoinPartyFriend"_s);
            AddFriend(typedName);
            return;
        }
        FriendList::MoveToTop(Settings::The().CustomParty.FriendList(), typedName);
        RefreshFriendsMultiList();
        OpenGame(*response);
        return;
    case ErrorCodes::UserNotExists:
        FormErrors::ShowAndMark(errorMessageUserNotExists, userNameInputField);
        Q_EMIT fieldFocused(&userNameInputField);
        return;
    case ErrorCodes::UserNotOnline:
        errorMessageUserNotOnline.SetVisible(true);
        AddFriend(typedName);
        return;
    case ErrorCodes::UserNotInParty:
        errorMessageUserNotInParty.SetVisible(true);
        AddFriend(typedName);
        return;
    case ErrorCodes::CantJoinParty:
        AddFriend(typedName);
        // The end is stored as a point in server time, so the countdown is worked out from the
        // clock and does not drift with the frame rate.
        expectedPartyEndTime = ServerInfo::GetServerTimeUTCEstimated().addSecs(response->ExpectedPartyTimeLeftSec);
        // No countdown value is negative, so -1 makes the next call write its text even when the
        // last countdown stopped at the same second.
        lastExpectedPartyTimeLeftSecInt = -1;
        // The time is filled in before the message appears, so it does not show the remainder of
        // an earlier countdown.
        CountDownFriendParty();
        errorMessageCantJoinPartyAnymore.SetVisible(true);
        return;
    case ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled:
        ShowErrorTooltip(Trans::Game::CantJoinPartyBecauseServerMaintenanceScheduled, u"JoinPartyAny"_s);
        return;
    default: Log::Error(u"JoinPartyFriend: "_s + ErrorCodeName(response->ErrorCode)); return;
    }
}

// Shows the game screen with the party of the answer and returns it, or logs an error and returns
// null when no such screen is configured. The server time is synchronised first, with the round
// trip of the last call, so that the screen opens with a fresh estimate.
GameScreen::GameController* FriendPartyWindow::OpenGame(const JoinPartyResponse& response)
{
    if (Net::WordServiceAgent* agent = Net::WordServiceAgent::The())
        ServerInfo::SyncServerTimeUTC(response.ServerTimeUTC, agent->LastCallRoundTripTimeSec);
    auto* game = qobject_cast<GameScreen::GameController*>(root.Configured.GameController.data());
    if (!game) {
        Log::Error(u"FriendPartyWindow: there is no online game screen to open"_s);
        return nullptr;
    }
    game->Show(this, response, Session::UserProfile().ExtraLetter);
    return game;
}

// The message's visibility is the countdown's only switch: once typing or a button hides the
// errors, the counting stops as well.
void FriendPartyWindow::Update(const Ui::Frame& frame)
{
    EscHandlerWindow::Update(frame);
    if (errorMessageCantJoinPartyAnymore.Visible())
        CountDownFriendParty();
}

void FriendPartyWindow::CountDownFriendParty()
{
    const qint64 leftMs = ServerInfo::GetServerTimeUTCEstimated().msecsTo(expectedPartyEndTime);
    // Whole seconds are cut off, not rounded: 65400 ms left gives 65, and 900 ms gives 0. Past the
    // end the difference is negative and the display stays at 0.
    const int seconds = static_cast<int>(std::max<qint64>(0, leftMs / 1000));
    // Many frames fall within one second, so the text is formatted again only when the number
    // changes.
    if (seconds == lastExpectedPartyTimeLeftSecInt)
        return;
    lastExpectedPartyTimeLeftSecInt = seconds;
    errorMessageCantJoinPartyAnymore.SetStringFormatParameters({Common::DurationStringCache::Get(seconds)});
}

} // namespace Quibblix::Lobby
