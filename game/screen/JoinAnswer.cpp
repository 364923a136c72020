/*
 * Decides whether a join or create answer can be opened, checking in turn for no answer, scheduled
 * maintenance, and any other refusal or missing party. A true result guarantees a non-null
 * response with code OK and a party.
 */
#include "game/screen/JoinAnswer.h"

#include "common/Log.h"
#include "i18n/Trans.h"
#include "net/session/ServerTooltip.h"
#include "net/wire/Responses.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

using Common::Responses::ErrorCodes;

bool BroughtParty(const Common::Responses::JoinPartyResponse* response, const QString& call)
{
    if (!response) {
        Common::Log::Info(u"No response from server"_s);
        return false;
    }
    // Tested before the general refusal, which would otherwise take this code and only log it.
    if (response->ErrorCode == ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled) {
        if (Net::ServerTooltip* tooltip = Net::ServerTooltip::The())
            tooltip->Show(I18n::Trans::Get(I18n::Trans::Game::CantJoinPartyBecauseServerMaintenanceScheduled),
                          Net::ServerTooltip::Types::Error, u"JoinPartyAny"_s);
        return false;
    }
    // An OK without a party is refused too, as there would be nothing to open.
    if (response->ErrorCode != ErrorCodes::OK || !response->Party) {
        Common::Log::Error(call + u": "_s + Common::Responses::ErrorCodeName(response->ErrorCode) +
                           (response->Party ? QString() : u" without a party"_s));
        return false;
    }
    return true;
}

} // namespace Quibblix::GameScreen
