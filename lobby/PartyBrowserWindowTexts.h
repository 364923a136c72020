#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Lobby {

// The texts placed on the party browser.
const std::vector<I18n::PlacedText>& PartyBrowserWindowTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList PartyBrowserWindowTranslations(const QString& name);

} // namespace Quibblix::Lobby
