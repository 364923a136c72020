#pragma once

#include "app/root/ProgramGlobal.h"

#include <QStringList>
#include <optional>

namespace Quibblix::Client {

// What the game is told on its command line: a server for this run (--server with its address,
// --server-pin with its certificate's SHA-1 thumbprint), or why the line is refused.
struct CommandLine {
    std::optional<Root::ProgramGlobal::ServerForRun> Server;
    QString Error;
};

// Only an https:// address is taken, so that no password travels in the clear; a pin is 40
// hexadecimal digits (written in upper case, as the check compares it).
CommandLine ParseCommandLine(const QStringList& arguments);

} // namespace Quibblix::Client
