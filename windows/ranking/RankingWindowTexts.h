#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Windows::Ranking {

// The texts placed on the ranking window.
const std::vector<I18n::PlacedText>& RankingWindowTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList RankingWindowTranslations(const QString& name);

} // namespace Quibblix::Windows::Ranking
