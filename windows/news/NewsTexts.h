#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Windows::News {

// The texts placed on the news popup.
const std::vector<I18n::PlacedText>& NewsTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList NewsTranslations(const QString& name);

} // namespace Quibblix::Windows::News
