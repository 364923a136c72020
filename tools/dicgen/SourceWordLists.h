#pragma once

#include <QString>
#include <QStringList>

namespace Quibblix::DicGen {

// The entries of a word list with one entry a line (Debian's /usr/share/dict lists), as written.
// Throws GenerationError when the file cannot be read.
QStringList ReadPlainWordList(const QString& path);

// The entries of a JSON array of strings (the offensive-word package's lists), as written.
// Throws GenerationError when the file cannot be read or is no such array.
QStringList ReadJsonWordList(const QString& path);

// Reads a whole file; throws GenerationError naming the path when it cannot.
QByteArray ReadWholeFile(const QString& path);

} // namespace Quibblix::DicGen
