#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Lobby {

// The texts placed on the settings window. The account tab takes the texts of the user name, the
// e-mail field and their errors from the account forms'.
const std::vector<I18n::PlacedText>& SettingsWindowTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList SettingsWindowTranslations(const QString& name);

} // namespace Quibblix::Lobby
