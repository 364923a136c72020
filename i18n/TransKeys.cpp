/*
 * Builds the readable form of a key; a kind without a name prints as "?".
 */
#include "i18n/TransKeys.h"

#include <QMetaEnum>

namespace Quibblix::I18n {

QString TransKey::ToString() const
{
    const char* kind = QMetaEnum::fromType<TransKeys::KeyKinds>().valueToKey(static_cast<int>(Kind));
    return QString::fromLatin1(kind ? kind : "?") + u'.' + QString::number(Value);
}

} // namespace Quibblix::I18n
