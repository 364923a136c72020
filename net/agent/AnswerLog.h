#pragma once

#include "net/wire/BaseServerResponse.h"

namespace Quibblix::Net {

// What a caller that waits for OK logs of any other outcome: "No response from server" for none,
// the code's name for a code it does not handle.
void LogUnexpectedAnswer(const Common::Responses::BaseServerResponse* response);
// True for an answer with OK; any other outcome is logged as above.
bool IsOKOrLogged(const Common::Responses::BaseServerResponse* response);

} // namespace Quibblix::Net
