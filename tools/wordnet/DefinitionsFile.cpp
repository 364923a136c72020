/*
 * Builds the bytes of the definitions file: licence lines first, then one line for each word that
 * has a meaning, in byte order. DefinitionsFile asks the WordNet object for a word's base forms in
 * each part of speech and then for their definitions. DictionaryWords turns a dictionary's bytes
 * into such a word list.
 */
#include "tools/wordnet/DefinitionsFile.h"

#include "common/WordDefinitions.h"
#include "tools/wordnet/WordNet.h"

#include <QSet>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace Quibblix::WordNetGen {

namespace {

// Underscores, hyphens, digits and capitals make a lemma fail, so compounds keep their own senses
// where they are met.
bool IsPlainWord(const QString& lemma)
{
    return std::all_of(lemma.cbegin(), lemma.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

} // namespace

QByteArray DefinitionsFile(const WordNet& wordNet, const QStringList& gameWords, int sensesPerPart)
{
    const QSet<QString> words(gameWords.cbegin(), gameWords.cend());
    QStringList sorted = gameWords;
    // The file is searched by its bytes; the game's English words are A to Z.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    // unique drops only neighbouring duplicates, so it relies on the sort above.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QByteArray file;
    for (const QString& line : wordNet.Licence())
        file.append(Common::WordDefinitions::NOTICE_MARK).append(line.toUtf8()).append('\n');
    for (const QString& word : sorted) {
        const QString form = word.toLower();
        std::vector<Common::WordMeaning> meanings;
        for (WordNet::Part part : WordNet::PARTS) {
            for (const QString& lemma : wordNet.BaseForms(form, part)) {
                Common::WordMeaning meaning{WordNet::Letter(part), QString(lemma).replace(u'_', u' '), {}};
                // With WALK in the list, WALKED gets the verb lemma walk without senses; without
                // WALK it carries walk's senses itself.
                const bool lemmaHasLine = lemma != form && IsPlainWord(lemma) && words.contains(lemma.toUpper());
                if (!lemmaHasLine)
                    meaning.Senses = wordNet.Definitions(lemma, part, sensesPerPart);
                if (lemmaHasLine || !meaning.Senses.isEmpty())
                    meanings.push_back(std::move(meaning));
            }
        }
        if (!meanings.empty())
            file += Common::WordDefinitions::Line(word, meanings) + '\n';
    }
    return file;
}

QStringList DictionaryWords(const QByteArray& dictionaryFile)
{
    QStringList words;
    bool metaLine = true;
    for (const QByteArray& line : dictionaryFile.split('\n')) {
        // exchange yields true for the first line alone, which skips just that one.
        if (std::exchange(metaLine, false))
            continue;
        const QList<QByteArray> fields = line.trimmed().split(',');
        for (qsizetype i = 2; i < fields.size(); ++i)
            words.append(QString::fromUtf8(fields[i]));
    }
    return words;
}

} // namespace Quibblix::WordNetGen
