#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Quibblix::DicGen {

// What one of a language's word rules did: the entries it removed and the entries it looked at
// but kept (a name that is also a noun), for the dictionary report.
struct RuleReport {
    QString Rule;
    QStringList Removed;
    QStringList Kept;
};

using RuleReports = QList<RuleReport>;

} // namespace Quibblix::DicGen
