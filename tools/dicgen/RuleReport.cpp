/*
 * Filters a word list by a caller's predicate and records the removals.
 */
#include "tools/dicgen/RuleReport.h"

namespace Quibblix::DicGen {

QStringList ApplyRule(const QString& rule, const QStringList& words, const std::function<bool(const QString&)>& removes,
                      RuleReports& reports)
{
    RuleReport report{rule, {}, {}};
    QStringList kept;
    kept.reserve(words.size());
    for (const QString& word : words) {
        if (removes(word))
            report.Removed.append(word);
        else
            kept.append(word);
    }
    // Appended even when nothing was removed; Kept stays empty, as the predicate only says yes or
    // no.
    reports.append(report);
    return kept;
}

} // namespace Quibblix::DicGen
