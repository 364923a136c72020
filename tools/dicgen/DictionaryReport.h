#pragma once

#include "common/Languages.h"
#include "tools/dicgen/RuleReport.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace Quibblix::DicGen {

// Drops the words of a list that a rule removes, recording what it removed; the words keep their order.
QStringList ApplyRule(const QString& rule, const QStringList& words, const std::function<bool(const QString&)>& removes,
                      RuleReports& reports);

// The Markdown section of the dictionary report for one generated file: its entry lines and words,
// then per rule how many entries it removed and kept, with a few examples of each, spread evenly
// over the sorted lists so the same run always shows the same ones.
QString FormatDictionaryReport(const QString& fileName, Common::Languages language, qsizetype entries, qsizetype words,
                               const RuleReports& reports);

} // namespace Quibblix::DicGen
