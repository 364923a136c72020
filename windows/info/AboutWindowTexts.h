#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Windows {

// The texts placed on the about window: the rules of the game among them.
const std::vector<I18n::PlacedText>& AboutWindowTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList AboutWindowTranslations(const QString& name);

} // namespace Quibblix::Windows
