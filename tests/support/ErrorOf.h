#pragma once

#include "common/Error.h"

#include <QString>

namespace Quibblix::Test {

// The message of the error the action raises, or "no error".
template <class Action> QString ErrorOf(Action&& action)
{
    try {
        action();
    } catch (const Common::Error& error) {
        return error.Message();
    }
    return QStringLiteral("no error");
}

} // namespace Quibblix::Test
