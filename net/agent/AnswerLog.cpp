/*
 * Sorts server answers into OK and everything else, and logs the latter as errors.
 */
#include "net/agent/AnswerLog.h"

#include "common/Log.h"
#include "net/wire/ErrorCodes.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Net {

using Common::Responses::ErrorCodes;

void LogUnexpectedAnswer(const Common::Responses::BaseServerResponse* response)
{
    Common::Log::Error(response ? Common::Responses::ErrorCodeName(response->ErrorCode) : u"No response from server"_s);
}

bool IsOKOrLogged(const Common::Responses::BaseServerResponse* response)
{
    // The null test comes first, as a missing answer has no code to read; it is logged like a
    // refusal.
    if (response && response->ErrorCode == ErrorCodes::OK)
        return true;
    LogUnexpectedAnswer(response);
    return false;
}

} // namespace Quibblix::Net
