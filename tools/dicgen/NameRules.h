#pragma once

#include "tools/dicgen/RuleReport.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace Quibblix::DicGen {

// The German list capitalises nouns and names alike. A capitalised entry that the name lists hold
// (given names, surnames, cities, states, countries) is removed unless the list shows it as a noun:
// it holds a plural of it (+e, +en, +n, +nen, +se, or with an umlaut: Hähne, Vögel, Öfen) or the
// entry is itself such a plural of one of its entries (Frauen). Genitives of the removed names
// (Annas) go with them. Entries as written; the result keeps their order.
QStringList DropGermanNames(const QStringList& entries, const QStringList& names, RuleReports& reports);

// The Spanish list writes given names, surnames and places in lower case like words. An entry that
// the name lists hold is removed unless the spell-checker, which capitalises names, also knows it in
// lower case (rosa, julio, granada), or the list shows it as a word: it holds its plural (moras),
// or, for a participle, its verb (hurtar for hurtado). The spell-checker lists stems only, and misses some
// common nouns. Entries as written; the result keeps their order.
QStringList DropSpanishNames(const QStringList& entries, const QStringList& names,
                             const QSet<QString>& spellCheckerStems, RuleReports& reports);

} // namespace Quibblix::DicGen
