#pragma once

#include <QChar>
#include <QString>

namespace Quibblix::Common {

// Characters that the interface font draws as symbols.
struct SpecialChars {
    static constexpr QChar NonBreakingSpaceChar{0x00A0};
    static inline const QString CheckmarkString = QStringLiteral("\u2713");
    static constexpr QChar AchievementChar{0x01D2};
    static constexpr QChar LockChar{0x01D5};
    // Marks stars and strength beside a number in texts.
    static constexpr QChar StarChar{0x2605};
    static constexpr QChar StrengthChar{0x270A};
};

} // namespace Quibblix::Common
