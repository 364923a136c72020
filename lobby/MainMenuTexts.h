#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Lobby {

// The texts placed on the main menu, its corner menu and its two questions.
const std::vector<I18n::PlacedText>& MainMenuTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList MainMenuTranslations(const QString& name);

} // namespace Quibblix::Lobby
