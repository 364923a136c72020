#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Windows::WatchedWords {

// The texts placed on the watched-words window and its question.
const std::vector<I18n::PlacedText>& WatchedWordsTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList WatchedWordsTranslations(const QString& name);

} // namespace Quibblix::Windows::WatchedWords
