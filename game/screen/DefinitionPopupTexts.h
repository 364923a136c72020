#pragma once

#include "i18n/PlacedTexts.h"

namespace Quibblix::GameScreen {

// The translations of a text of the definition popup by name; empty for an unknown name.
QStringList DefinitionPopupTranslations(const QString& name);

} // namespace Quibblix::GameScreen
