#pragma once

#include "common/Languages.h"

class QObject;

namespace Quibblix::Net {

class WordServiceAgent;

// Tells the server a logged-in user's new language; errors are shown over the caller window. An
// OK answer brings the profile of that language and its online counts; anything else changes
// nothing, and the language stays switched on the device.
void SendLanguageChange(WordServiceAgent& agent, QObject* callerWindow, Common::Languages language);

} // namespace Quibblix::Net
