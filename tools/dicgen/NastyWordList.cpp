/*
 * Turns raw offensive-word entries into the text of a word file, dropping those the normaliser
 * gives no word for.
 */
#include "tools/dicgen/NastyWordList.h"

#include "tools/dicgen/WordNormaliser.h"

#include <QSet>

namespace Quibblix::DicGen {

QByteArray FormatNastyWordFile(Common::Languages language, const QStringList& sourceEntries)
{
    QSet<QString> seen;
    QString text;
    for (const QString& entry : sourceEntries) {
        const std::optional<QString> word = NormaliseWord(language, entry.trimmed(), CapitalisedEntries::AreWords);
        // Duplicates are judged after normalising, so entries that differ only in spelling
        // convention collapse into one.
        if (!word || seen.contains(*word))
            continue;
        seen.insert(*word);
        text += *word;
        text += u'\n';
    }
    return text.toUtf8();
}

} // namespace Quibblix::DicGen
