#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace Quibblix::Common {

// One part of speech of a word: the lemma it is a form of ("run" for RAN) and its senses, the
// most common first.
struct WordMeaning {
    // "n" noun, "v" verb, "a" adjective, "r" adverb.
    QString PartOfSpeech;
    QString Lemma;
    QStringList Senses;

    bool operator==(const WordMeaning&) const = default;
};

// The definitions file: one line per word of the game's dictionary that has a meaning, sorted by
// the word's bytes, so that a lookup is a binary search over the line starts and nothing is parsed
// but the line found. A line is the upper-case word and tab-separated fields: "@n" starts the noun
// of the word itself, "@v=lemma" the verb of another lemma with its senses inline, "@n>CAT" the noun
// of another word of the file, whose senses stand on that word's line; every other field is a sense.
// The lines of the source's notice come first, each after NOTICE_MARK, and are no words.
class WordDefinitions {
public:
    static constexpr QByteArrayView NOTICE_MARK = "  ";

    WordDefinitions() = default;
    // data is kept as given; a resource's bytes are not copied.
    explicit WordDefinitions(QByteArray data);

    // The meanings of an upper-case word, empty when it has none.
    std::vector<WordMeaning> Lookup(const QString& word) const;
    qsizetype WordCount() const { return lineStarts.size(); }

    // A line of the file. A meaning of another lemma without senses refers to that lemma's line.
    static QByteArray Line(const QString& word, const std::vector<WordMeaning>& meanings);

private:
    // The line of the word without its key, or an empty view.
    QByteArrayView FieldsOf(QByteArrayView key) const;

    QByteArray data;
    std::vector<qsizetype> lineStarts;
};

} // namespace Quibblix::Common
