#pragma once

#include <QLocale>
#include <QSize>
#include <QString>
#include <optional>

namespace Quibblix::Platform {

enum class PlatformKind { Windows, MacOS, Linux, Android, IOS, Other };

// Facts about the device the game runs on, as the account, the settings and the support e-mail
// need them. Tests replace any of them with an override so that, say, a German system language
// can be checked on any machine.
class DeviceInfo {
public:
    struct Override {
        std::optional<QLocale::Language> SystemLanguage;
        std::optional<QString> DeviceModel;
        std::optional<QString> OperatingSystem;
        std::optional<QString> AppVersion;
        std::optional<PlatformKind> Platform;
        std::optional<QSize> ScreenSize;
        std::optional<double> RefreshRate;
    };

    static QLocale::Language SystemLanguage();
    static QString DeviceModel();
    static QString OperatingSystem();
    static QString AppVersion();
    static PlatformKind Platform();
    // In device pixels; empty when there is no screen (a plain core application).
    static QSize ScreenSize();
    // In hertz; 60 when there is no screen to ask.
    static double RefreshRate();

    static void SetOverride(const Override& values) { override_ = values; }
    static void ClearOverride() { override_ = Override{}; }

private:
    static inline Override override_;
};

} // namespace Quibblix::Platform
