#include "tools/dicgen/SpellCheckerRules.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace Quibblix::DicGen {

QSet<QString> SpellCheckerStems(const QByteArray& dicContent)
{
    QSet<QString> stems;
    const QList<QByteArray> lines = dicContent.split('\n');
    // The first line holds the approximate entry count; morphology follows a tab.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        const QString word = line.section(u'\t', 0, 0).section(u'/', 0, 0);
        if (!word.isEmpty())
            stems.insert(word.normalized(QString::NormalizationForm_C));
    }
    return stems;
}

QStringList DropSpellCheckerAbbreviations(const QStringList& entries, const QSet<QString>& spellCheckerStems,
                                          RuleReports& reports)
{
    return ApplyRule(u"abbreviation the spell-checker writes with a full stop"_s, entries,
                     [&](const QString& entry) {
                         const QString composed = entry.normalized(QString::NormalizationForm_C);
                         return spellCheckerStems.contains(composed + u'.') && !spellCheckerStems.contains(composed);
                     },
                     reports);
}

} // namespace Quibblix::DicGen
