#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <span>

namespace Quibblix::Common {

enum class PasswordStrength : quint8 { Weak = 0, Medium = 1, Strong = 2 };

// The checks of what a user types into the account forms, run before anything is sent to the server.
class BasicValidator {
public:
    struct PasswordScore {
        int Score;
        PasswordStrength Strength;
    };

    // At least 4 characters of the allowed ones, beginning with a letter, and no offensive stem in it.
    static bool CheckUserName(QStringView userName);

    // True when the text holds a stem of the offensive-word list, even spelled with blanks, full stops
    // or repeated letters between its letters, without accents, or with digits for look-alike letters.
    static bool FindAnyCurse(QStringView text);

    // The offensive stems FindAnyCurse looks for: Hungarian ones first, then English ones.
    static std::span<const QStringView> CurseArray();

    static QChar ToLowerNoAccent(QChar c);

    // Reads digits and signs that stand in for letters (0 for o, @ for a, $ for s, ...) as those letters.
    static QChar SpecCharToLowerLetter(QChar c);

    static bool CheckEmail(QStringView address);

    // The answer to the picture puzzle: exactly four digits.
    static bool CheckIAmNotRobotSolution(QStringView answer);

    static PasswordStrength GetPasswordStrength(QStringView password);

    // The score is the length, plus one each for mixed case, a digit and a special character.
    static PasswordScore GetPasswordStrengthAndScore(QStringView password);
};

} // namespace Quibblix::Common
