#pragma once

#include <QString>
#include <atomic>

namespace Quibblix::Common {

// The one place every log line goes through: four levels and one switch that silences them all.
// Warnings and errors are for what needs attention; what is expected goes to Debug.
// Passwords, password hashes and session ids never reach it in the clear.
class Log {
public:
    static void Debug(const QString& message);
    static void Info(const QString& message);
    static void Warning(const QString& message);
    static void Error(const QString& message);

    static void SetEnabled(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }
    static bool IsEnabled() { return enabled_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<bool> enabled_{true};
};

} // namespace Quibblix::Common
