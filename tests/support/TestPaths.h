#pragma once

#include <QString>

namespace Quibblix::Test {

inline QString SourcePath(const QString& relative) { return QStringLiteral(QUIBBLIX_SOURCE_DIR "/") + relative; }
inline QString FixturePath(const QString& relative) { return QStringLiteral(QUIBBLIX_FIXTURES_DIR "/") + relative; }
inline QString DictionaryPath(const QString& relative) { return QStringLiteral(QUIBBLIX_DICTIONARIES_DIR "/") + relative; }

} // namespace Quibblix::Test
