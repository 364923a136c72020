#pragma once

#include "tools/dicgen/RuleReport.h"

#include <QStringList>

namespace Quibblix::DicGen {

// The words of the large English list that are words to a player: the list also holds
// abbreviations, unit and element symbols and Roman numerals in lower case, unmarked; those
// without a vowel are DropWordsWithoutVowel's. Removed are Roman numerals that never take
// -ing (XIV, but not MIX), the large list's own words of up to four letters that the
// standard-size list of the same family leaves out (EDUC, AA), and contractions: words ending in
// letters after their last vowel that no word the list inflects ends in (RECD, GOVT, TRANSF),
// unless the standard-size list has the word and it is longer than four letters (WARMTH).
// Both lists in the game's letters (upper case); the result keeps the order of words.
QStringList ApplyEnglishRules(const QStringList& words, const QStringList& standardWords, RuleReports& reports);

} // namespace Quibblix::DicGen
