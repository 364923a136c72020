#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Lobby {

// The texts placed on the login window.
const std::vector<I18n::PlacedText>& LoginWindowTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList LoginWindowTranslations(const QString& name);

} // namespace Quibblix::Lobby
