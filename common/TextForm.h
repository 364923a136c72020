#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <charconv>
#include <concepts>
#include <type_traits>

namespace Quibblix::Common {

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<QString>;
};

// A raw or smart pointer to a record with a text form.
template <typename T>
concept PointsToHasToString = !HasToString<T> && requires(const T& pointer) {
    static_cast<bool>(pointer);
    { (*pointer).ToString() } -> std::convertible_to<QString>;
};

// The text form of a value as the comma-separated lists and prize records store it: strings and
// characters as they are, numbers in invariant shortest round-trip form, enumerations as their
// number, records (or pointers to them) by their ToString.
template <typename T>
QString TextForm(const T& value)
{
    if constexpr (std::is_convertible_v<const T&, QStringView>) {
        return QStringView(value).toString();
    } else if constexpr (std::is_same_v<T, QChar> || std::is_same_v<T, char16_t>) {
        return QString(QChar(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? QStringLiteral("True") : QStringLiteral("False");
    } else if constexpr (std::is_enum_v<T>) {
        return QString::number(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        char buffer[64];
        const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
        return QString::fromLatin1(buffer, result.ptr - buffer);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(!std::is_same_v<T, char>, "narrow characters have no agreed encoding here");
        return QString::number(value);
    } else if constexpr (PointsToHasToString<T>) {
        return value ? (*value).ToString() : QString();
    } else {
        static_assert(HasToString<T>, "no text form for this type");
        return value.ToString();
    }
}

} // namespace Quibblix::Common
