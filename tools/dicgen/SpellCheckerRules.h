#pragma once

#include "tools/dicgen/RuleReport.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Quibblix::DicGen {

// The stems of a spell-checker dictionary (.dic) as written, composed to NFC, without their flags.
QSet<QString> SpellCheckerStems(const QByteArray& dicContent);

// The stems and the forms that the named suffix flags of the affix file (.aff) make of the stems
// that carry them (Spanish G: paterno makes paterna, moro mora, ladrón ladrona), composed to NFC.
// Stems in `skippedStems` make no forms.
QSet<QString> SpellCheckerStemsAndSuffixForms(const QByteArray& dicContent, const QByteArray& affContent,
                                              const QString& suffixFlags, const QSet<QString>& skippedStems = {});

// A word list writes abbreviations without their full stop (evtl, inkl, Okt, Prof); the
// spell-checker writes them with it. An entry that the spell-checker has only with a full stop is
// removed. Entries as written; the result keeps their order.
QStringList DropSpellCheckerAbbreviations(const QStringList& entries, const QSet<QString>& spellCheckerStems,
                                          RuleReports& reports);

} // namespace Quibblix::DicGen
