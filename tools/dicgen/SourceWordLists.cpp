/*
 * Loads source word lists from disk, either line by line or as a JSON array, through one shared
 * file reader. Failures to open or parse surface as exceptions that name the path.
 */
#include "tools/dicgen/SourceWordLists.h"

#include "tools/dicgen/GenerationError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace Quibblix::DicGen {

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GenerationError(u"cannot read %1: %2"_s.arg(path, file.errorString()));
    return file.readAll();
}

QStringList ReadPlainWordList(const QString& path)
{
    QStringList entries;
    for (const QByteArray& line : ReadWholeFile(path).split('\n')) {
        // Trimming also strips the carriage return of Windows line ends; the empty piece after a
        // final newline is skipped below.
        const QString entry = QString::fromUtf8(line).trimmed();
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

QStringList ReadJsonWordList(const QString& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(ReadWholeFile(path), &error);
    // A failed parse leaves a null document, which is no array either, so this one test catches
    // both cases.
    if (!document.isArray())
        throw GenerationError(u"%1 is no JSON array of words: %2"_s.arg(path, error.errorString()));
    QStringList entries;
    for (const QJsonValue& value : document.array()) {
        // One value of another type rejects the whole list.
        if (!value.isString())
            throw GenerationError(u"%1 holds something other than a word"_s.arg(path));
        entries.append(value.toString());
    }
    return entries;
}

} // namespace Quibblix::DicGen
