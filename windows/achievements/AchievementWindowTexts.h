#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Windows::Achievements {

// The texts placed on the achievement window and the new-achievement popup.
const std::vector<I18n::PlacedText>& AchievementWindowTexts();
QStringList AchievementWindowTranslations(const QString& name);

} // namespace Quibblix::Windows::Achievements
