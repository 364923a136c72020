#pragma once

#include "common/Languages.h"
#include "tools/dicgen/RuleReport.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace Quibblix::DicGen {

// How a source list uses an initial capital: as the mark of a proper name (dropped), or as the
// ordinary spelling of a word (German nouns; offensive-word lists capitalise at random).
enum class CapitalisedEntries { AreNames, AreWords };

// The source lists' conventions as they are in the packages the dictionaries are made from.
CapitalisedEntries CapitalisedEntriesOf(Common::Languages language);

// Turns one source entry into a word as the game composes it: upper case, each national letter
// as the language's word games write it, every character an upper-case letter to Qt (lower case
// marks decorations in the game). None for entries that are no word of the game: proper names,
// abbreviations, anything with a character outside the language's letters, one-letter words,
// and Hungarian entries with a letter tripled (drawn-out interjections).
std::optional<QString> NormaliseWord(Common::Languages language, QStringView entry, CapitalisedEntries capitalised);

// The dictionary words of a source list of the language: each entry normalised as above
// with the language's own capitalisation convention, the entries that are no word dropped
// (and recorded in the reports when given).
QStringList DictionaryWordsOf(Common::Languages language, const QStringList& sourceEntries,
                              RuleReports* reports = nullptr);

} // namespace Quibblix::DicGen
