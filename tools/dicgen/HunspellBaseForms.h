#pragma once

#include "tools/dicgen/RuleReport.h"

#include <QByteArray>
#include <QStringList>

namespace Quibblix::DicGen {

// The stems of a spell-checker dictionary (.dic with its .aff) that are words on their own:
// base forms and derived words. Left out are stems that the affix file marks as never standing
// alone (needing an affix, only inside compounds, forbidden, substandard), stems that its
// morphology describes as inflected forms (a verb's dictionary form aside) or as a variant of
// another stem (unless derived or with a preverb), and abbreviations,
// proper names, suffixes, prefixes and punctuation. Single-character flags with aliases (AF)
// and morphological aliases (AM) are understood; the stems come back as written.
// What each rule removed and kept goes to the reports when given.
QStringList HunspellBaseForms(const QByteArray& dicContent, const QByteArray& affContent,
                              RuleReports* reports = nullptr);

} // namespace Quibblix::DicGen
