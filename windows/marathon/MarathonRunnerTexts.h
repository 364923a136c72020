#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Windows::Marathon {

// The texts placed on the marathon-runner window.
const std::vector<I18n::PlacedText>& MarathonRunnerTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList MarathonRunnerTranslations(const QString& name);

} // namespace Quibblix::Windows::Marathon
