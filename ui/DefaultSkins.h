#pragma once

#include <QObject>

namespace Quibblix::Ui::Skins {

// Creates the ten skins of the game, in the order of their names, owned by the given object.
// The first becomes the current one.
void CreateDefaultSkins(QObject* owner);

} // namespace Quibblix::Ui::Skins
