/*
 * Expands numbered placeholders in a text with values from a list. CompositeFormat walks the
 * format once from left to right with a single index, copying plain characters and reading each
 * placeholder as a number, an optional width and an optional format. FormatArgument turns the
 * value into text, and the width is applied to that text last. A failure at any step gives no
 * result at all, never a partly filled text.
 */
#include "i18n/CompositeFormat.h"

#include <QLocale>
#include <cmath>

namespace Quibblix::I18n {

using namespace Qt::StringLiterals;

namespace {

// Reads an unsigned decimal number at position; none when no digit stands there.
std::optional<int> ReadNumber(QStringView text, qsizetype& position)
{
    // The caller's position moves past the digits, so reading goes on right after the number.
    const qsizetype start = position;
    int value = 0;
    while (position < text.size() && text[position].isDigit()) {
        value = value * 10 + text[position].digitValue();
        // Stops long before int can overflow: the largest value kept is 1,000,000, so the next
        // digit gives at most 10,000,009.
        if (value > 1'000'000)
            return std::nullopt;
        ++position;
    }
    return position > start ? std::optional<int>(value) : std::nullopt;
}

QString PlainText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::Double:
        // The shortest form that reads back as the same double, so 0.1 prints as 0.1.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Float:
        return QString::number(value.toFloat(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

bool IsNumber(const QVariant& value)
{
    // Bool is not in the list, so a Boolean ignores its format and prints as a word.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The decimal digits of a number rounded to an integer, with its sign.
std::optional<QString> IntegerText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        // Kept apart from the signed types, since the upper half of the unsigned 64-bit range does
        // not fit a qlonglong.
        return QString::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Keeps llround inside the 64-bit range, which ends near 9.22e18; NaN and the infinities
        // have no digits to give.
        if (!std::isfinite(number) || std::fabs(number) > 9e18)
            return std::nullopt;
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        return QString::number(std::llround(number));
    }
    default:
        return QString::number(value.toLongLong());
    }
}

// Only numbers take a format, as in the composite formatting the texts were written for; a format of
// zeros pads the rounded number with zeros to the format's width.
std::optional<QString> FormatArgument(const QVariant& value, QStringView format)
{
    // Without a format a number is not rounded: 2.5 stays 2.5 for "{0}" but becomes 3 for "{0:0}".
    if (format.isEmpty() || !IsNumber(value))
        return PlainText(value);
    for (QChar c : format) {
        if (c != u'0')
            return std::nullopt;
    }
    const std::optional<QString> digits = IntegerText(value);
    if (!digits)
        return std::nullopt;
    // The sign is set aside so that the zeros go behind it and it takes no place of the width: -5
    // with "00" gives "-05".
    if (digits->startsWith(u'-'))
        return u'-' + digits->mid(1).rightJustified(format.size(), u'0');
    return digits->rightJustified(format.size(), u'0');
}

} // namespace

std::optional<QString> CompositeFormat(QStringView format, const QVariantList& arguments)
{
    QString result;
    result.reserve(format.size());
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        // Outside a placeholder a closing brace is valid only when doubled, so "a}" gives none.
        if (c == u'}') {
            if (i + 1 >= format.size() || format[i + 1] != u'}')
                return std::nullopt;
            result += u'}';
            i += 2;
            continue;
        }
        if (c != u'{') {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'{') {
            result += u'{';
            i += 2;
            continue;
        }
        ++i;
        // The digits must follow the brace directly, so "{}" and "{ 0}" give none.
        const std::optional<int> index = ReadNumber(format, i);
        if (!index || *index >= arguments.size())
            return std::nullopt;
        int alignment = 0;
        if (i < format.size() && format[i] == u',') {
            ++i;
            const bool left = i < format.size() && format[i] == u'-';
            if (left)
                ++i;
            const std::optional<int> width = ReadNumber(format, i);
            if (!width)
                return std::nullopt;
            // One signed number carries width and side: "{0,-5}" gives -5, which means
            // left-aligned.
            alignment = left ? -*width : *width;
        }
        QStringView argumentFormat;
        if (i < format.size() && format[i] == u':') {
            const qsizetype start = ++i;
            // Stops at an opening brace too, so that the check below rejects "{0:0{".
            while (i < format.size() && format[i] != u'}' && format[i] != u'{')
                ++i;
            argumentFormat = format.mid(start, i - start);
        }
        if (i >= format.size() || format[i] != u'}')
            return std::nullopt;
        ++i;
        const std::optional<QString> text = FormatArgument(arguments[*index], argumentFormat);
        if (!text)
            return std::nullopt;
        // Pads but never cuts: 42 in "{0,5}" gets three spaces in front, while a longer text stays
        // whole.
        result += alignment >= 0 ? text->rightJustified(alignment, u' ') : text->leftJustified(-alignment, u' ');
    }
    return result;
}

} // namespace Quibblix::I18n
