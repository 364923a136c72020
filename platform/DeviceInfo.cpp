/*
 * Answers each question about the device or the app from the shared override first, and otherwise
 * from Qt, the firmware files or the platform macros. Override fields are tested one by one, so
 * those left unset still give real values. Nothing is cached here.
 */
#include "platform/DeviceInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform {

namespace {

// Null for a plain core application or when no application object exists, so callers need a
// fallback.
QScreen* PrimaryScreen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

// A file that cannot be opened gives an empty text, just like an empty first line.
QString ReadFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine()).trimmed();
}

// Desktops have no model name of their own; the firmware's vendor and product come closest.
QString DesktopModel()
{
    const QString vendor = ReadFirstLine(u"/sys/class/dmi/id/sys_vendor"_s);
    const QString product = ReadFirstLine(u"/sys/class/dmi/id/product_name"_s);
    // The trim removes the space left over when one part is missing; with both missing the result
    // is like "Desktop x86_64".
    const QString model = (vendor + u' ' + product).trimmed();
    return model.isEmpty() ? u"Desktop "_s + QSysInfo::currentCpuArchitecture() : model;
}

} // namespace

QLocale::Language DeviceInfo::SystemLanguage()
{
    return override_.SystemLanguage.value_or(QLocale::system().language());
}

QString DeviceInfo::DeviceModel()
{
    return override_.DeviceModel ? *override_.DeviceModel : DesktopModel();
}

QString DeviceInfo::OperatingSystem()
{
    return override_.OperatingSystem ? *override_.OperatingSystem
                                     : QSysInfo::prettyProductName() + u" ("_s + QSysInfo::kernelVersion() + u')';
}

QString DeviceInfo::AppVersion()
{
    if (override_.AppVersion)
        return *override_.AppVersion;
    const QString set = QCoreApplication::applicationVersion();
    // A version set on the application wins over the one compiled in.
    return set.isEmpty() ? QStringLiteral(QUIBBLIX_VERSION) : set;
}

PlatformKind DeviceInfo::Platform()
{
    if (override_.Platform)
        return *override_.Platform;
#if defined(Q_OS_ANDROID)
    return PlatformKind::Android;
#elif defined(Q_OS_IOS)
    return PlatformKind::IOS;
#elif defined(Q_OS_WIN)
    return PlatformKind::Windows;
#elif defined(Q_OS_MACOS)
    return PlatformKind::MacOS;
#elif defined(Q_OS_LINUX)
    return PlatformKind::Linux;
#else
    return PlatformKind::Other;
#endif
}

QSize DeviceInfo::ScreenSize()
{
    if (override_.ScreenSize)
        return *override_.ScreenSize;
    const QScreen* screen = PrimaryScreen();
    // size() is in device-independent pixels: 1280x720 at a ratio of 1.5 gives 1920x1080.
    return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

double DeviceInfo::RefreshRate()
{
    if (override_.RefreshRate)
        return *override_.RefreshRate;
    const QScreen* screen = PrimaryScreen();
    // A screen that reports no usable rate is treated like no screen.
    return screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
}

} // namespace Quibblix::Platform
