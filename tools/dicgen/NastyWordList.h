#pragma once

#include "common/Languages.h"

#include <QByteArray>
#include <QStringList>

namespace Quibblix::DicGen {

// The offensive-word file of a language: the source's entries in the dictionary's letter
// convention, one a line, in source order, each once. Phrases are dropped, not split: the game
// only ever shows single words, and their parts ("hot", "cup") are mostly harmless words.
QByteArray FormatNastyWordFile(Common::Languages language, const QStringList& sourceEntries);

} // namespace Quibblix::DicGen
