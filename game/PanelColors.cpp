#include "game/PanelColors.h"

namespace Quibblix::Game {

QString TextColorTag(const QColor& color)
{
    // Tables are rebuilt on every applied party record, so this avoids formatting machinery.
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    const int channels[] = {color.red(), color.green(), color.blue()};
    QString tag(9, Qt::Uninitialized);
    QChar* out = tag.data();
    *out++ = u'<';
    *out++ = u'#';
    for (const int channel : channels) {
        *out++ = digits[channel >> 4];
        *out++ = digits[channel & 15];
    }
    *out = u'>';
    return tag;
}

} // namespace Quibblix::Game
