/*
 * Maps an error code to the spelling of its enumerator for logs, and falls back to the decimal
 * number for a value without one.
 */
#include "net/wire/ErrorCodes.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Common::Responses {

QString ErrorCodeName(ErrorCodes code)
{
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point at one added to the enum but not here.
    switch (code) {
    case ErrorCodes::OK: return u"OK"_s;
    case ErrorCodes::AccessDenied: return u"AccessDenied"_s;
    case ErrorCodes::ServerError: return u"ServerError"_s;
    case ErrorCodes::DOSAttackDetected: return u"DOSAttackDetected"_s;
    case ErrorCodes::InvalidOperation: return u"InvalidOperation"_s;
    case ErrorCodes::ClientVersionTooOld: return u"ClientVersionTooOld"_s;
    case ErrorCodes::IAmNotRobotSolutionBad: return u"IAmNotRobotSolutionBad"_s;
    case ErrorCodes::UserNameAlreadyRegistered: return u"UserNameAlreadyRegistered"_s;
    case ErrorCodes::UserNameBad: return u"UserNameBad"_s;
    case ErrorCodes::PasswordNotStrongEnough: return u"PasswordNotStrongEnough"_s;
    case ErrorCodes::OldPasswordWrong: return u"OldPasswordWrong"_s;
    case ErrorCodes::EmailBad: return u"EmailBad"_s;
    case ErrorCodes::EmailNotRegistered: return u"EmailNotRegistered"_s;
    case ErrorCodes::UserNotExists: return u"UserNotExists"_s;
    case ErrorCodes::UserNotOnline: return u"UserNotOnline"_s;
    case ErrorCodes::UserNotInParty: return u"UserNotInParty"_s;
    case ErrorCodes::CantJoinParty: return u"CantJoinParty"_s;
    case ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled:
        return u"CantJoinPartyBecauseServerMaintenanceScheduled"_s;
    case ErrorCodes::LuckyWheelMustWait: return u"LuckyWheelMustWait"_s;
    case ErrorCodes::NotEnoughHints: return u"NotEnoughHints"_s;
    }
    // The enum has a fixed underlying type, so it can hold a qint32 that matches no case; 12, for
    // example, comes out as "12".
    return QString::number(qint32(code));
}

} // namespace Quibblix::Common::Responses
