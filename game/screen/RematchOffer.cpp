/*
 * Offers a new friend party on the terms of the one just ended. Follow decides when the button
 * shows, Start creates the party, and its answer opens the game screen and then sends one request
 * per former player through Ask. The terms are the shared state: without them there is neither a
 * button nor a rematch.
 */
#include "game/screen/RematchOffer.h"

#include "app/root/Session.h"
#include "common/Log.h"
#include "game/screen/GameWindowTexts.h"
#include "game/screen/JoinAnswer.h"
#include "i18n/Trans.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerInfo.h"
#include "ui/EscHandlerWindow.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

using Common::Log;
using Common::Responses::ErrorCodeName;
using Common::Responses::ErrorCodes;
using I18n::Trans;
using Root::Session;

RematchOffer::RematchOffer(QObject* parent)
    : QObject(parent), button(u"ButtonRematch"_s, GameWindowTranslations(u"ButtonRematch"_s), this)
{
    button.SetVisible(false);
}

void RematchOffer::Follow(bool partyEnded, bool usable)
{
    const bool shown = terms && partyEnded && Session::IsLoggedIn();
    // A language change while the button was hidden passed its label by.
    if (shown && !button.Visible())
        button.Label()->Refresh();
    button.SetVisible(shown);
    // Usable is applied even while the button is hidden, so it appears in the right state.
    button.SetInteractable(usable);
}

void RematchOffer::Start(Ui::EscHandlerWindow* returnedTo, const QStringList& players, Opener open)
{
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!terms || !agent)
        return;
    // A copy, because the terms may be changed or cleared before the answer arrives.
    const RematchTerms made = *terms;
    agent->Call<Wire::Endpoints::CreatePartyFriend>(
        Trans::Get(Trans::ServiceCall::JoinParty), returnedTo,
        [this, guard = QPointer(this), caller = QPointer(returnedTo), made, players,
         open = std::move(open)](const Common::Responses::JoinPartyResponse* response) {
            // The offer may be destroyed while the call is under way; the guard is then null and
            // no member may be touched.
            if (!guard)
                return;
            if (!BroughtParty(response, u"CreatePartyFriend"_s))
                return;
            if (Net::WordServiceAgent* agent = Net::WordServiceAgent::The())
                Net::ServerInfo::SyncServerTimeUTC(response->ServerTimeUTC, agent->LastCallRoundTripTimeSec);
            open(caller, *response);
            // Set after open, so the new party can offer a rematch in turn whatever opening did to
            // the terms.
            terms = made;
            for (const QString& player : players)
                Ask(player);
        },
        Session::ID(), made.Language, made.Rounds, made.RoundTimeSec);
}

void RematchOffer::Ask(const QString& player)
{
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    // A player who has gone from the ended party, or a bot, is refused; nothing is left to do then.
    agent->Call<Wire::Endpoints::AskForRematch>(
        {}, parent(),
        [player](const Common::Responses::BaseServerResponse* response) {
            // The outcome is only logged; a refusal of one player affects neither the new party
            // nor the other requests.
            if (!response)
                Log::Info(u"No response from server"_s);
            else if (response->ErrorCode != ErrorCodes::OK)
                Log::Info(u"AskForRematch "_s + player + u": "_s + ErrorCodeName(response->ErrorCode));
        },
        Session::ID(), player);
}

} // namespace Quibblix::GameScreen
