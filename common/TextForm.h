#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <concepts>
#include <type_traits>

namespace Quibblix::Common {

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<QString>;
};

// The text form of a value as the comma-separated lists and prize records store it: strings as they
// are, numbers in invariant decimal form, enumerations as their number, records by their ToString.
template <typename T>
QString TextForm(const T& value)
{
    if constexpr (std::is_convertible_v<const T&, QStringView>)
        return QStringView(value).toString();
    else if constexpr (std::is_same_v<T, QChar>)
        return QString(value);
    else if constexpr (std::is_same_v<T, bool>)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    else if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(value);
    else if constexpr (std::is_pointer_v<T>)
        return value ? TextForm(*value) : QString();
    else
        return value.ToString();
}

} // namespace Quibblix::Common
