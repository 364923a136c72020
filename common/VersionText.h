#pragma once

#include <QStringView>

namespace Quibblix::Common {

// Application versions as the server and the build write them ("1.9", "1.10.2", "2.0-beta"):
// compared part by part at the dots, numbers by value and other text as written, a missing part
// counting as 0. So "1.10" is newer than "1.9", and "1.2" equals "1.2.0".
class VersionText {
public:
    // Negative when a is older than b, 0 when they are the same version, positive when newer.
    static int Compare(QStringView a, QStringView b);
    // Whether a is an older version than b; an empty b (no version known) is never newer.
    static bool IsOlder(QStringView a, QStringView b);
};

} // namespace Quibblix::Common
