/*
 * Formats a range as its two bounds joined by "-".
 */
#include "common/IntRange.h"

namespace Quibblix::Common {

QString IntRange::ToString() const { return QStringLiteral("%1-%2").arg(Min).arg(Max); }

} // namespace Quibblix::Common
