#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace Quibblix::DicGen {

// What one of a language's word rules did: the entries it removed and the entries it looked at
// but kept (a name that is also a noun), for the dictionary report.
struct RuleReport {
    QString Rule;
    QStringList Removed;
    QStringList Kept;
};

using RuleReports = QList<RuleReport>;

// Drops the words of a list that a rule removes, recording what it removed; the words keep their order.
QStringList ApplyRule(const QString& rule, const QStringList& words, const std::function<bool(const QString&)>& removes,
                      RuleReports& reports);

} // namespace Quibblix::DicGen
