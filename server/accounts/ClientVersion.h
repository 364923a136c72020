#pragma once

#include <QStringView>

namespace Quibblix::Server::Accounts {

// Versions are dotted numbers ("1.10.2"): compared part by part as numbers, a missing part counting
// as 0, so "1.10" is newer than "1.9". A part that is not a number reads as 0.
bool IsVersionOlder(QStringView version, QStringView than);

} // namespace Quibblix::Server::Accounts
