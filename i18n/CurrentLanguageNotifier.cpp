/*
 * Reads the language from Trans on each call and keeps no copy.
 */
#include "i18n/CurrentLanguageNotifier.h"

#include "i18n/Trans.h"

namespace Quibblix::I18n {

int CurrentLanguageNotifier::CurrentLanguage() const { return static_cast<int>(Trans::CurrentLanguage()); }

} // namespace Quibblix::I18n
