/*
 * Formats a report from rule results made by hand and looks for its heading and its table rows.
 */
#include "tools/dicgen/DictionaryReport.h"

#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::DicGen;
using namespace Qt::StringLiterals;

TEST(DictionaryReport, CountsEachRuleAndSpreadsItsExamplesOverTheSortedList)
{
    // Filled from ZX down to AX, so examples taken in the order of removal would begin with ZX.
    QStringList removed;
    for (char16_t letter = u'Z'; letter >= u'A'; --letter)
        removed << QString(QChar(letter)) + u"X"_s;
    const RuleReports reports = {{u"no vowel"_s, removed, {}}, {u"names"_s, {u"Berlin"_s}, {u"Koch"_s, u"Koch"_s}}};
    const QString report = FormatDictionaryReport(u"dic.DE"_s, Languages::Deutsch, 3, 4, reports);
    EXPECT_TRUE(report.startsWith(u"## `dic.DE` (Deutsch)\n\n3 entry lines, 4 words.\n"_s)) << report.toStdString();
    // Eight of the 26, evenly spaced from the first, whatever order the rule removed them in.
    EXPECT_TRUE(report.contains(u"| no vowel | 26 | 0 | AX, DX, GX, JX, NX, QX, TX, WX |  |\n"_s)) << report.toStdString();
    // Koch was kept twice, so the count says 2 while the examples name it once.
    EXPECT_TRUE(report.contains(u"| names | 1 | 2 | Berlin | Koch |\n"_s)) << report.toStdString();
}
