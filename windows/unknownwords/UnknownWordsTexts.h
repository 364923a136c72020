#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Windows::UnknownWords {

// The texts placed on the unknown-words window and its confirmation popup.
const std::vector<I18n::PlacedText>& UnknownWordsTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList UnknownWordsTranslations(const QString& name);
// The confirmation toggles, in the popup's order: each name holds the ISO codes of the languages
// it is asked in.
const QStringList& ConfirmationToggleNames();

} // namespace Quibblix::Windows::UnknownWords
