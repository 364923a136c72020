#pragma once

#include "common/Languages.h"
#include "tools/dicgen/RuleReport.h"

#include <QString>
#include <QStringList>

namespace Quibblix::DicGen {

// Whether a word in the game's letters has a vowel of its language; Y counts after the first
// letter only (MY, but not YD), and not at all in Hungarian, where it only ends digraphs (GY, NY).
bool HasVowel(Common::Languages language, const QString& word);

// Every list holds abbreviations, unit symbols and letter names without a vowel (KM, BZW, PKW,
// GS, SZ); no word of the game's languages lacks one but a few interjections (BRR, HMM), which go
// too. The words keep their order.
QStringList DropWordsWithoutVowel(Common::Languages language, const QStringList& words, RuleReports& reports);

} // namespace Quibblix::DicGen
