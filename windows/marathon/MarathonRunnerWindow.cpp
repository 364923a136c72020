/*
 * Lets the player turn the automatic saving of missed days on or off, with the session's profile
 * as the one source of what is shown. A flip travels from the toggle to the server, and only an OK
 * answer writes the new flag into the profile. Refresh then copies the profile back to the switch,
 * which confirms the flip or undoes it. The same Refresh runs on opening, on return from a child
 * window and when the session is refreshed.
 */
#include "windows/marathon/MarathonRunnerWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Log.h"
#include "i18n/Trans.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerInfo.h"
#include "windows/marathon/MarathonRunnerTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Marathon {

using Common::Responses::ErrorCodes;
using I18n::Trans;
using Root::Session;

MarathonRunnerWindow::MarathonRunnerWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      marathonRunnerToggleSwitch(u"MarathonRunnerToggleSwitch"_s, MarathonRunnerTranslations(u"MarathonRunnerToggleSwitch"_s), this),
      buttonBack(u"ButtonBack"_s, MarathonRunnerTranslations(u"ButtonBack"_s), this)
{
    setObjectName(u"MarathonRunnerWindow"_s);
    Lobby::PlaceTexts(this,
                      {{&headerText, u"HeaderText"_s},
                       {&textInfoUsingHintInMarathonRunnerAchievement, u"TextInfoUsingHintInMarathonRunnerAchievement"_s},
                       {&textCurrentHintCount, u"TextCurrentHintCount"_s}},
                      MarathonRunnerTranslations);
    connect(&marathonRunnerToggleSwitch, &Ui::ToggleElement::toggled, this, &MarathonRunnerWindow::MarathonRunnerToggleSwitch_ValueChanged);
    connect(&buttonBack, &Ui::ButtonElement::clicked, this, &MarathonRunnerWindow::Close);
    // The flag is the current language's: a language switch brings another profile.
    connect(&Session::Events(), &Root::SessionEvents::OnRefreshed, this, [this] {
        // A hidden window can skip this, since ShowPopup refreshes it anyway.
        if (Visible())
            Refresh();
    });
}

void MarathonRunnerWindow::ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent)
{
    EscHandlerWindow::ShowPopup(caller, newParent);
    // Read at each opening rather than in the constructor, so the text shows the limit ServerInfo
    // holds at that moment.
    textInfoUsingHintInMarathonRunnerAchievement.SetStringFormatParameters(
        {Net::ServerInfo::Values().MaxHintsToUseUpForMostConsecutivePartyDayAchievement});
    Refresh();
}

void MarathonRunnerWindow::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    Refresh();
}

void MarathonRunnerWindow::Refresh()
{
    const Common::UserProfile& profile = Session::UserProfile();
    marathonRunnerToggleSwitch.SetChecked(profile.LastConsecutivePartyDateAutoIncrementByHintsForCurrentLanguage());
    textCurrentHintCount.SetStringFormatParameters({profile.HintCount});
}

void MarathonRunnerWindow::MarathonRunnerToggleSwitch_ValueChanged(bool on)
{
    root.PlayButtonAudio();
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    // Without an agent nothing can be sent, and the switch has already moved, so Refresh sets it
    // back to the profile's flag.
    if (!agent) {
        Refresh();
        return;
    }
    agent->Call<Wire::Endpoints::SetAutoMarathonRunner>(
        Trans::Get(Trans::ServiceCall::WaitForServer), nullptr,
        [guard = QPointer(this), on](const Common::Responses::BaseServerResponse* response) {
            // Both failures leave the profile as it was: if the flag was off and the player
            // flipped it on, the Refresh below turns the switch off again.
            if (!response)
                Common::Log::Error(u"No response from server"_s);
            else if (response->ErrorCode != ErrorCodes::OK)
                Common::Log::Error(Common::Responses::ErrorCodeName(response->ErrorCode));
            else
                Session::EditProfileQuietly([on](Common::UserProfile& profile) {
                    profile.SetLastConsecutivePartyDateAutoIncrementByHintsForCurrentLanguage(on);
                });
            // The window may be destroyed before the answer comes, which makes the guard null; the
            // profile edit above doesn't depend on it.
            if (guard)
                guard->Refresh();
        },
        Session::ID(), on);
}

} // namespace Quibblix::Windows::Marathon
