#pragma once

#include <QChar>
#include <QString>

namespace Quibblix::Common {

// A user's symbol and colour packed into four characters: the symbol, then red, green and blue with
// 64 levels each. This is the form the server stores and every user record carries.
class UserSymbolInfo {
public:
    static constexpr char16_t DEFAULT_SYMBOL_CHAR = 192;
    static constexpr char16_t SNAIL_CHAR = 193;
    static constexpr char16_t FIRST_SYMBOL_CHAR = 194;
    static constexpr char16_t KELVOR_CHAR = 322;

    // The colour alphabet: the character at position p stands for p / 63.
    static constexpr char16_t encodingChars[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

    // position 0: the symbol; 1, 2, 3: red, green and blue.
    QString Data;

    // Empty data, as a decoded record without symbol holds it; see CreateDefault for a new user's symbol.
    UserSymbolInfo() = default;
    // Components must lie in [0, 1]; one that lands outside the alphabet raises std::out_of_range.
    UserSymbolInfo(QChar symbol, float r, float g, float b);
    explicit UserSymbolInfo(QString data) : Data(std::move(data)) {}

    // The symbol of a user who has not chosen one, in a light blue.
    static UserSymbolInfo CreateDefault();

    // Raises "ERROR-7311 : " + Data when Data is empty.
    QChar Symbol() const;
    float R() const { return DecodeFloatFromDataChar(1); }
    float G() const { return DecodeFloatFromDataChar(2); }
    float B() const { return DecodeFloatFromDataChar(3); }

    // Raises "ERROR-7311 : " + Data when Data is too short, "ERROR-8375 : " + the character when it
    // is not in the colour alphabet.
    float DecodeFloatFromDataChar(qsizetype position) const;

    QString ToString() const { return Data; }

    friend bool operator==(const UserSymbolInfo&, const UserSymbolInfo&) = default;
};

} // namespace Quibblix::Common
