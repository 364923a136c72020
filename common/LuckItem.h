#pragma once

#include "common/TextForm.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>

namespace Quibblix::Common {

// A prize of the lucky wheel: an extra letter, a word-score multiplier or stars.
class LuckItem {
public:
    enum class Types : quint8 { None = 0, Letter = 1, Multiplier = 2, Star = 3 };

    Types Type = Types::None;
    // The prize as text: the letter, the multiplier or the number of stars.
    QString Value;

    LuckItem() = default;
    LuckItem(Types type, std::nullptr_t) : Type(type) {}
    // Any value is kept as its text form.
    template <typename T>
    LuckItem(Types type, const T& value) : Type(type), Value(TextForm(value))
    {
    }

    // The enumerator name; a number that names no prize kind gives its decimal text.
    static QString TypeName(Types type);

    // "{type name} {value}"
    QString ToString() const;

    friend bool operator==(const LuckItem&, const LuckItem&) = default;
};

} // namespace Quibblix::Common
