#pragma once

#include <QString>
#include <functional>

namespace Quibblix::Common {

// Receives the progress messages of long jobs such as loading a dictionary.
using LogEventHandler = std::function<void(const QString& message)>;

} // namespace Quibblix::Common
