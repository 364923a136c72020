#pragma once

#include <QString>

namespace Quibblix::Common::Responses {

// The outcome every server answer carries. Values are fixed by the server.
enum class ErrorCodes : qint32 {
    OK = 0,
    AccessDenied = 1,
    ServerError = 2,
    DOSAttackDetected = 3,
    InvalidOperation = 7,
    ClientVersionTooOld = 10,
    IAmNotRobotSolutionBad = 15,
    UserNameAlreadyRegistered = 20,
    UserNameBad = 25,
    PasswordNotStrongEnough = 35,
    OldPasswordWrong = 40,
    EmailBad = 45,
    EmailNotRegistered = 50,
    UserNotExists = 55,
    UserNotOnline = 60,
    UserNotInParty = 65,
    CantJoinParty = 70,
    CantJoinPartyBecauseServerMaintenanceScheduled = 75,
    LuckyWheelMustWait = 80,
    NotEnoughHints = 85,
};

// The enumerator name, as logged for a code the caller does not handle; the number for a value the
// client does not know (a newer server may send one).
QString ErrorCodeName(ErrorCodes code);

} // namespace Quibblix::Common::Responses
