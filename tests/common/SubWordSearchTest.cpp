/*
 * Compares the dictionary's sub-word search with a separate reference, both in the words found and
 * in their count. A dictionary is built from random, generated or systematic text, and the
 * reference is built from that same dictionary. The shared helper then sends random letter sets to
 * both and stops at the first difference.
 */
#include "common/AnagramDictionary.h"
#include "common/Languages.h"
#include "support/SubsetLoopReference.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;
using Quibblix::Common::AnagramDictionary;
using Quibblix::Test::SubsetLoopReference;

namespace {

// Letters with accents that sort far from their plain forms in code-unit order.
const QString ALPHABET = u"AÁBCDEÉGIÍOÖŐUŰ"_s;

// Both bounds of the distribution are included, so the alphabet must hold at least one letter,
// even for length 0. A letter that occurs twice in it is drawn twice as often.
QString RandomLetters(std::mt19937& rnd, const QString& alphabet, int length)
{
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    QString letters;
    for (int i = 0; i < length; ++i)
        letters.append(alphabet[pick(rnd)]);
    return letters;
}

// ByKey is the order of the QMap, by code units. ByKeyUntilTheLastLines breaks that order at one
// place, ten lines before the end, where a look at the first lines alone would not notice it.
enum class LineOrder { Shuffled, ByKey, ByKeyUntilTheLastLines };

// A dictionary of random words over a small alphabet, dense enough that most letter sets hold
// many sub-words, with repeated letters, keys of one letter and entries without words.
QString RandomDictionaryText(std::mt19937& rnd, LineOrder order)
{
    QMap<QString, QStringList> entries;
    std::uniform_int_distribution<int> length(1, 9);
    for (int i = 0; i < 6000; ++i) {
        const QString word = RandomLetters(rnd, ALPHABET, length(rnd));
        QString key = word;
        std::sort(key.begin(), key.end());
        if (!entries[key].contains(word))
            entries[key].append(word);
    }
    // insert replaces an existing entry, so a key that already had words loses them here.
    for (int i = 0; i < 50; ++i) {
        QString key = RandomLetters(rnd, ALPHABET, length(rnd));
        std::sort(key.begin(), key.end());
        entries.insert(key, {});
    }
    QStringList lines;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        lines.append(entry.key() + u",0"_s + (entry->isEmpty() ? QString() : u","_s + entry->join(u',')));
    if (order == LineOrder::Shuffled)
        std::shuffle(lines.begin(), lines.end(), rnd);
    if (order == LineOrder::ByKeyUntilTheLastLines)
        std::rotate(lines.end() - 20, lines.end() - 10, lines.end());
    return u"HU,Magyar,%1\n"_s.arg(lines.size()) + lines.join(u'\n') + u'\n';
}

// The lists are compared with their order, not just as sets. Length 0 is drawn too, so the empty
// letter set is covered. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSameAsSubsetLoop(const AnagramDictionary& dictionary, const QString& alphabet, int queries, int maxLength)
{
    const SubsetLoopReference reference(dictionary);
    std::mt19937 rnd(7);
    std::uniform_int_distribution<int> length(0, maxLength);
    for (int i = 0; i < queries; ++i) {
        const QString letters = RandomLetters(rnd, alphabet, length(rnd));
        const QStringList expected = reference.GetSubWordsOf(letters);
        ASSERT_EQ(dictionary.GetSubWordsOf(letters), expected) << letters.toStdString();
        ASSERT_EQ(dictionary.CountSubWordsOf(letters), expected.size()) << letters.toStdString();
    }
}

} // namespace

TEST(SubWordSearch, FindsExactlyWhatTheSubsetLoopFindsWhateverTheLineOrder)
{
    for (const LineOrder order : {LineOrder::Shuffled, LineOrder::ByKey, LineOrder::ByKeyUntilTheLastLines}) {
        SCOPED_TRACE(static_cast<int>(order));
        // The engine starts anew for each order and the words are drawn before the shuffle, so the
        // three dictionaries have the same entries and differ only in line order.
        std::mt19937 rnd(42);
        const AnagramDictionary dictionary(RandomDictionaryText(rnd, order), false);
        // Letters outside the dictionary's alphabet and in lower case take part in the queries too.
        ExpectSameAsSubsetLoop(dictionary, ALPHABET + u"Za"_s, 400, 14);
    }
}

TEST(SubWordSearch, FindsExactlyWhatTheSubsetLoopFindsInTheGeneratedDictionaries)
{
    int checked = 0;
    for (int i = 0; i < Quibblix::Common::LANGUAGE_COUNT; ++i) {
        const auto language = static_cast<Quibblix::Common::Languages>(i);
        QFile file(Quibblix::Test::DictionaryPath(u"dic."_s + Quibblix::Common::LanguageIsoCode(language)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const AnagramDictionary dictionary(QString::fromUtf8(file.readAll()), false);
        // The letters of real round words, so that the answers are long lists.
        QString alphabet;
        // Repeated letters stay in the alphabet, so letters that are common in these words come up
        // more often in the queries.
        for (int draw = 0; draw < 20; ++draw)
            alphabet += dictionary.GetRandomWord(8, 12, 30);
        ExpectSameAsSubsetLoop(dictionary, alphabet, 40, 13);
        ++checked;
    }
    // Without a single file nothing was compared, so the test reports a skip and not a pass.
    if (checked == 0)
        GTEST_SKIP() << "no generated dictionary in Dictionaries/";
}

TEST(SubWordSearch, ALengthWithMoreWordsThanTheOrderRanksIsSortedByTheCollator)
{
    // Every four-letter string over 17 letters: 83521 words of one length.
    const QString letters = u"ABCDEFGHIJKLMNOPQ"_s;
    // Words made of the same letters share a key, so the 83521 words need only 4845 entries: ABCD
    // has 24 words, AAAA has one.
    QMap<QString, QStringList> entries;
    for (const QChar a : letters)
        for (const QChar b : letters)
            for (const QChar c : letters)
                for (const QChar d : letters) {
                    const QString word = QString(a) + b + c + d;
                    QString key = word;
                    std::sort(key.begin(), key.end());
                    entries[key].append(word);
                }
    QString text = u"EN,English,%1\n"_s.arg(entries.size());
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        text += entry.key() + u",0,"_s + entry->join(u',') + u'\n';
    const AnagramDictionary dictionary(text, false);
    // Each word has four letters, so a query of up to three letters finds nothing, while eight
    // different letters find 8 * 7 * 6 * 5 = 1680 words.
    ExpectSameAsSubsetLoop(dictionary, letters, 20, 8);
}
