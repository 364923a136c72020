#pragma once

#include <QString>
#include <optional>

namespace Quibblix::Platform {

// The per-app folder that survives between runs (the settings file, the share picture).
// Tests point it at a temporary folder so that they never touch the player's files.
class AppDataFolder {
public:
    // The folder, created when missing; empty when it cannot be created.
    static QString Path();

    static void SetPath(const QString& folder) { chosen_ = folder; }
    static void UseStandardPath() { chosen_.reset(); }

private:
    static inline std::optional<QString> chosen_;
};

} // namespace Quibblix::Platform
