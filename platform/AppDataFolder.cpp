/*
 * Resolves the folder for the app's files, a chosen path before the standard location, and creates
 * it if needed.
 */
#include "platform/AppDataFolder.h"

#include "common/Log.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform {

QString AppDataFolder::Path()
{
    const QString folder = chosen_ ? *chosen_ : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        Common::Log::Error(u"The app data folder \""_s + folder + u"\" cannot be created"_s);
        return {};
    }
    return folder;
}

} // namespace Quibblix::Platform
