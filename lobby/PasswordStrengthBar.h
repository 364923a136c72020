#pragma once

#include "common/BasicValidator.h"

#include <QString>

namespace Quibblix::Lobby {

// What a password field's strength bar shows: the password's strength (0 weak, 1 medium,
// 2 strong), or -1 for no password, which hides the bar.
inline int PasswordStrengthBar(const QString& password)
{
    return password.isEmpty() ? -1 : int(Common::BasicValidator::GetPasswordStrength(password));
}

} // namespace Quibblix::Lobby
