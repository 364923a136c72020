/*
 * Turns a prize into text by joining the name of its kind and its value with a blank.
 */
#include "common/LuckItem.h"

namespace Quibblix::Common {

QString LuckItem::TypeName(Types type)
{
    switch (type) {
    case Types::None:
        return QStringLiteral("None");
    case Types::Letter:
        return QStringLiteral("Letter");
    case Types::Multiplier:
        return QStringLiteral("Multiplier");
    case Types::Star:
        return QStringLiteral("Star");
    }
    // Reached by a number outside the enum: 7 gives "7".
    return QString::number(static_cast<int>(type));
}

QString LuckItem::ToString() const { return TypeName(Type) + u' ' + Value; }

} // namespace Quibblix::Common
