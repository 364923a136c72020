#pragma once

#include "common/Languages.h"

namespace Quibblix::Net {

class WordServiceAgent;

// Asks the server for its info in the session's language, before any login: an OK answer sets
// the server-time estimate and every value; a failed one changes nothing.
void RefreshServerInfoFromServer(WordServiceAgent& agent, Common::ClientOSs clientOS);

} // namespace Quibblix::Net
