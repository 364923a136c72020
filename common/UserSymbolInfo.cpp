/*
 * Packs a colour into alphabet characters and reads it back. The constructor encodes each
 * component as one of 64 levels; R, G and B look the character up and divide its position by 63.
 */
#include "common/UserSymbolInfo.h"

#include "common/CommonHelper.h"
#include "common/Error.h"

#include <QStringView>
#include <cmath>
#include <stdexcept>

namespace Quibblix::Common {

namespace {

constexpr QStringView alphabet(UserSymbolInfo::encodingChars);
constexpr int LAST_LEVEL = 63;

QChar EncodeComponent(float component)
{
    // Truncation loses the fraction: 0.7 gives 44.1, so level 44 and the character i, which
    // decodes to about 0.698.
    const float position = std::trunc(component * static_cast<float>(LAST_LEVEL));
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    if (!(position >= 0 && position < alphabet.size()))
        throw std::out_of_range("colour component outside [0, 1]");
    return alphabet[static_cast<qsizetype>(position)];
}

} // namespace

UserSymbolInfo::UserSymbolInfo(QChar symbol, float r, float g, float b)
{
    Data = QString(symbol) + EncodeComponent(r) + EncodeComponent(g) + EncodeComponent(b);
}

UserSymbolInfo UserSymbolInfo::CreateDefault() { return UserSymbolInfo(QChar(DEFAULT_SYMBOL_CHAR), 0.7f, 0.7f, 1.0f); }

QChar UserSymbolInfo::Symbol() const
{
    if (Data.isEmpty())
        throw Error(QStringLiteral("ERROR-7311 : ") + Data);
    return Data[0];
}

float UserSymbolInfo::DecodeFloatFromDataChar(qsizetype position) const
{
    if (position < 0 || Data.size() < position + 1)
        throw Error(QStringLiteral("ERROR-7311 : ") + Data);
    const QChar character = Data[position];
    const qsizetype level = alphabet.indexOf(character);
    if (level < 0)
        throw Error(QStringLiteral("ERROR-8375 : ") + character);
    return CommonHelper::Clamp01(static_cast<float>(level) / static_cast<float>(LAST_LEVEL));
}

} // namespace Quibblix::Common
