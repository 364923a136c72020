#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::GameScreen {

// The texts placed on the game screen.
const std::vector<I18n::PlacedText>& GameWindowTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList GameWindowTranslations(const QString& name);

} // namespace Quibblix::GameScreen
