#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Lobby {

// The texts placed on the registration and password-reset windows; the two share the texts of
// the e-mail field and the picture puzzle, and take those of the user name, the password and an
// old client from the login window's.
const std::vector<I18n::PlacedText>& AccountFormTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList AccountFormTranslations(const QString& name);

} // namespace Quibblix::Lobby
