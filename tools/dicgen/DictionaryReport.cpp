/*
 * Builds one Markdown section about a generated dictionary: a heading with the totals, then a
 * table with one row per rule. Each row pairs the full counts with a short sample picked by
 * Examples.
 */
#include "tools/dicgen/DictionaryReport.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::DicGen {

namespace {

constexpr qsizetype EXAMPLES = 8;

QString Examples(QStringList words)
{
    // The list was passed by value, so sorting and trimming it leaves the caller's report as it
    // was.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    QStringList shown;
    // With 20 distinct words, 8 are shown, at indexes 0, 2, 5, 7, 10, 12, 15 and 17. An empty list
    // makes the count 0, and the loop that divides by it never runs.
    const qsizetype count = std::min(EXAMPLES, words.size());
    for (qsizetype i = 0; i < count; ++i)
        shown.append(words.at(i * words.size() / count));
    return shown.join(u", "_s);
}

} // namespace

QString FormatDictionaryReport(const QString& fileName, Common::Languages language, qsizetype entries, qsizetype words,
                               const RuleReports& reports)
{
    QString text = u"## `%1` (%2)\n\n%3 entry lines, %4 words.\n\n"_s.arg(fileName, Common::LanguageName(language))
                       .arg(entries)
                       .arg(words);
    text += u"| rule | removed | kept | removed, e.g. | kept, e.g. |\n|---|---|---|---|---|\n"_s;
    for (const RuleReport& report : reports) {
        // The sizes include repeated words, while the examples are distinct.
        text += u"| %1 | %2 | %3 | %4 | %5 |\n"_s.arg(report.Rule)
                    .arg(report.Removed.size())
                    .arg(report.Kept.size())
                    .arg(Examples(report.Removed), Examples(report.Kept));
    }
    return text;
}

} // namespace Quibblix::DicGen
