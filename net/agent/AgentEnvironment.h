#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace Quibblix::Net {

// What the service agent needs of the program around it: where the server is and how its
// certificate is pinned (the settings), whether the program runs in debug mode, and the login
// window, which a dead session sends the player back to.
struct AgentEnvironment {
    std::function<QString()> ServerUrl;
    std::function<QString()> CertificateThumbprint;
    std::function<bool()> DebugMode;
    std::function<bool(const QObject* window)> IsLoginWindow;
    // The session has been logged out: the login window opens over the calling window (may be
    // null), with the main menu to return to.
    std::function<void(QObject* callingWindow)> OpenLoginWindow;
};

} // namespace Quibblix::Net
