/*
 * Converts between hexadecimal digits, QColor and a rich text colour tag. Digits are checked on
 * construction, so a bad one throws there; a QColor is written out as six digits with its opacity
 * kept apart. ToColor and ToTextColorTag both expand short forms, and finished tags go into one
 * shared cache.
 */
#include "ui/ColorX.h"

#include "common/Error.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

namespace {

bool IsHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

bool IsValidLength(qsizetype length)
{
    return length == 3 || length == 4 || length == 6 || length == 8;
}

QString Checked(const QString& hexa)
{
    if (hexa.isEmpty())
        throw Common::Error(u"ERROR-1269"_s);
    if (!IsValidLength(hexa.size()))
        throw Common::Error(u"ERROR-1243"_s);
    for (const QChar c : hexa)
        if (!IsHexDigit(c))
            throw Common::Error(u"ERROR-2663"_s);
    return hexa;
}

// Short forms ("F0A") stand for their doubled digits ("FF00AA").
QString Expanded(const QString& hexa)
{
    if (hexa.size() > 4)
        return hexa;
    QString full;
    for (const QChar c : hexa)
        full += QString(2, c);
    return full;
}

int Component(const QString& full, int index)
{
    // Takes the digit pair at the index, counted from 0: in FF00AA80, index 1 is 00 and index 3 is
    // 80, or 128.
    return full.mid(index * 2, 2).toInt(nullptr, 16);
}

// Rich text is drawn on the main thread only, so the cache needs no lock.
QHash<QString, QString>& TagCache()
{
    static QHash<QString, QString> cache;
    return cache;
}

} // namespace

ColorX::ColorX(const QString& hexa) : hexa(Checked(hexa)) {}

ColorX::ColorX(const QString& hexa, float alpha) : hexa(Checked(hexa)), alpha(std::clamp(alpha, 0.0f, 1.0f)) {}

ColorX::ColorX(const QString& hexa, quint8 alpha) : hexa(Checked(hexa)), alpha(alpha / 255.0f) {}

ColorX::ColorX(const QColor& color) : hexa(6, Qt::Uninitialized), alpha(float(color.alphaF()))
{
    // Written digit by digit: the game's score and word lists turn their colours into tags on
    // every party update.
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QChar* out = hexa.data();
    for (const float component : {color.redF(), color.greenF(), color.blueF()}) {
        // The high and low four bits each pick a digit: 224 splits into 14 and 0, written E0.
        const int channel = int(component * 255);
        *out++ = digits[channel >> 4];
        *out++ = digits[channel & 15];
    }
}

QColor ColorX::ToColor() const
{
    // A default-constructed ColorX holds no digits, so the length is tested again.
    if (!IsValidLength(hexa.size()))
        throw Common::Error(u"ERROR-5744"_s);
    const QString full = Expanded(hexa);
    QColor color(Component(full, 0), Component(full, 1), Component(full, 2));
    // Opacity digits win over the alpha member: F0A8 expands to FF00AA88 and gives 136 of 255.
    if (full.size() == 8)
        color.setAlpha(Component(full, 3));
    else
        color.setAlphaF(alpha);
    return color;
}

QString ColorX::ToTextColorTag() const
{
    if (!IsValidLength(hexa.size()))
        throw Common::Error(u"ERROR-3868"_s);
    auto& cache = TagCache();
    // The key is the digits as written, so F0A and FF00AA have separate entries with the same tag.
    // The alpha member does not enter the tag.
    const auto found = cache.constFind(hexa);
    if (found != cache.constEnd())
        return *found;
    const QString tag = u"<#"_s + Expanded(hexa) + u'>';
    cache.insert(hexa, tag);
    return tag;
}

} // namespace Quibblix::Ui
