#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Windows::Info {

// The texts placed on the hints, about and language windows, the rules of the game among them.
const std::vector<I18n::PlacedText>& InfoWindowTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList InfoWindowTranslations(const QString& name);

} // namespace Quibblix::Windows::Info
