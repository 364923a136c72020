#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::Lobby {

// The texts placed on the friend-party window.
const std::vector<I18n::PlacedText>& FriendPartyWindowTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList FriendPartyWindowTranslations(const QString& name);

} // namespace Quibblix::Lobby
