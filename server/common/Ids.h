#pragma once
#include <QtGlobal>
namespace Quibblix::Server {
using UserId = qint64;
} // namespace Quibblix::Server
