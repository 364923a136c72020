#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace Quibblix::Test {

inline QString SourcePath(const QString& relative) { return QStringLiteral(QUIBBLIX_SOURCE_DIR "/") + relative; }
inline QString FixturePath(const QString& relative) { return QStringLiteral(QUIBBLIX_FIXTURES_DIR "/") + relative; }
inline QString DictionaryPath(const QString& relative) { return QStringLiteral(QUIBBLIX_DICTIONARIES_DIR "/") + relative; }

// Where a test saves a picture for a person to look at: screenshots/<relative>.png under the build
// folder, whose folders are made on the way.
inline QString ScreenshotPath(const QString& relative)
{
    const QString path = QStringLiteral(QUIBBLIX_BINARY_DIR "/screenshots/") + relative + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

} // namespace Quibblix::Test
