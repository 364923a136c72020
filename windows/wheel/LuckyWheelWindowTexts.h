#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Windows::Wheel {

// The texts placed on the lucky wheel's window.
const std::vector<I18n::PlacedText>& LuckyWheelWindowTexts();
QStringList LuckyWheelWindowTranslations(const QString& name);

} // namespace Quibblix::Windows::Wheel
