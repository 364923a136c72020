#pragma once

#include "common/Languages.h"
#include "tools/dicgen/RuleReport.h"

#include <QString>

namespace Quibblix::DicGen {

// The Markdown section of the dictionary report for one generated file: its entry lines and words,
// then per rule how many entries it removed and kept, with a few examples of each, spread evenly
// over the sorted lists so the same run always shows the same ones.
QString FormatDictionaryReport(const QString& fileName, Common::Languages language, qsizetype entries, qsizetype words,
                               const RuleReports& reports);

} // namespace Quibblix::DicGen
