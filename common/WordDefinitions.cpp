/*
 * Finds the meanings of a word in one block of text, and writes lines in the same format. The
 * constructor only notes where the word lines start; Lookup has FieldsOf search those starts for
 * the line, Groups parse its fields, and then fills in senses that stand on another word's line.
 * The search relies on the lines being sorted by the bytes of their keys.
 */
#include "common/WordDefinitions.h"

#include <algorithm>

namespace Quibblix::Common {

namespace {

constexpr char FIELD = '\t';
constexpr char GROUP = '@';
constexpr char INLINE_LEMMA = '=';
constexpr char REFERENCE = '>';

QByteArrayView KeyOf(QByteArrayView line)
{
    const qsizetype tab = line.indexOf(FIELD);
    return tab < 0 ? line : line.first(tab);
}

// An empty field between two tabs is kept, but a tab at the very end adds none: "a\t\tb" gives
// "a", "" and "b", while "a\t" gives just "a".
std::vector<QByteArrayView> Split(QByteArrayView fields)
{
    std::vector<QByteArrayView> parts;
    while (!fields.isEmpty()) {
        const qsizetype tab = fields.indexOf(FIELD);
        parts.push_back(tab < 0 ? fields : fields.first(tab));
        fields = tab < 0 ? QByteArrayView() : fields.sliced(tab + 1);
    }
    return parts;
}

// A meaning while it is parsed. ReferredKey stays empty unless the senses have to be fetched from
// another line.
struct Group {
    WordMeaning Meaning;
    QByteArray ReferredKey;
};

std::vector<Group> Groups(QByteArrayView fields, const QString& ownLemma)
{
    std::vector<Group> groups;
    for (QByteArrayView field : Split(fields)) {
        // The character after '@' is the part of speech and the rest picks the lemma: "@v=run"
        // gives "v" and "run", "@n>CAT" gives "n", the key "CAT" and the lemma "cat". Fields
        // before the first group belong to no meaning and are dropped.
        if (field.startsWith(GROUP) && field.size() >= 2) {
            Group group;
            group.Meaning.PartOfSpeech = QString::fromLatin1(field.sliced(1, 1));
            group.Meaning.Lemma = ownLemma;
            const QByteArrayView rest = field.sliced(2);
            if (rest.startsWith(INLINE_LEMMA))
                group.Meaning.Lemma = QString::fromUtf8(rest.sliced(1));
            else if (rest.startsWith(REFERENCE)) {
                group.ReferredKey = rest.sliced(1).toByteArray();
                group.Meaning.Lemma = QString::fromUtf8(group.ReferredKey).toLower();
            }
            groups.push_back(std::move(group));
        } else if (!groups.empty())
            groups.back().Meaning.Senses.append(QString::fromUtf8(field));
    }
    return groups;
}

} // namespace

// Offsets are stored, not views, so they stay valid when the object is copied or moved.
WordDefinitions::WordDefinitions(QByteArray bytes) : data(std::move(bytes))
{
    lineStarts.reserve(data.size() / 64);
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype end = data.indexOf('\n', start);
        // Empty lines and notice lines are left out, so the binary search compares word lines
        // alone and WordCount counts no others.
        if (end != start && !QByteArrayView(data).sliced(start).startsWith(NOTICE_MARK))
            lineStarts.push_back(start);
        if (end < 0)
            break;
        start = end + 1;
    }
}

QByteArrayView WordDefinitions::FieldsOf(QByteArrayView key) const
{
    const auto lineAt = [this](qsizetype start) {
        const qsizetype end = data.indexOf('\n', start);
        return QByteArrayView(data).sliced(start, (end < 0 ? data.size() : end) - start);
    };
    const auto found = std::lower_bound(lineStarts.begin(), lineStarts.end(), key, [&](qsizetype start, QByteArrayView wanted) {
        return KeyOf(lineAt(start)).compare(wanted) < 0;
    });
    if (found == lineStarts.end())
        return {};
    const QByteArrayView line = lineAt(*found);
    // lower_bound gives the first key not below the wanted one, which may be another word. A line
    // with nothing after its key has no tab either, so slicing past it would run over the end.
    if (KeyOf(line) != key || line.size() == key.size())
        return {};
    return line.sliced(key.size() + 1);
}

std::vector<WordMeaning> WordDefinitions::Lookup(const QString& word) const
{
    const QByteArray key = word.toUtf8();
    std::vector<WordMeaning> meanings;
    for (Group& group : Groups(FieldsOf(key), word.toLower())) {
        if (!group.ReferredKey.isEmpty()) {
            // A lemma's own groups are inline, so one step ends the chain.
            const QString lemma = group.Meaning.Lemma;
            // The lower-cased key is passed as the own lemma, so a plain "@n" group on the CAT
            // line gets the lemma "cat" and matches, while an inline group of some other lemma
            // there does not.
            for (Group& referred : Groups(FieldsOf(group.ReferredKey), lemma))
                if (referred.ReferredKey.isEmpty() && referred.Meaning.PartOfSpeech == group.Meaning.PartOfSpeech
                    && referred.Meaning.Lemma == lemma)
                    group.Meaning.Senses = referred.Meaning.Senses;
            // A reference that found no senses is dropped rather than shown as an empty meaning.
            if (group.Meaning.Senses.isEmpty())
                continue;
        }
        meanings.push_back(std::move(group.Meaning));
    }
    return meanings;
}

QByteArray WordDefinitions::Line(const QString& word, const std::vector<WordMeaning>& meanings)
{
    QByteArray line = word.toUtf8();
    const QString ownLemma = word.toLower();
    for (const WordMeaning& meaning : meanings) {
        line += FIELD;
        line += GROUP;
        line += meaning.PartOfSpeech.toLatin1();
        if (meaning.Senses.isEmpty())
            line += REFERENCE + meaning.Lemma.toUpper().toUtf8();
        else if (meaning.Lemma != ownLemma)
            line += INLINE_LEMMA + meaning.Lemma.toUtf8();
        for (const QString& sense : meaning.Senses) {
            QByteArray text = sense.toUtf8();
            // A sense never starts a group, and never splits its line.
            text.replace(FIELD, ' ').replace('\n', ' ');
            // All leading '@' are removed, since Groups would take such a field for a new group.
            while (text.startsWith(GROUP))
                text.remove(0, 1);
            line += FIELD + text;
        }
    }
    return line;
}

} // namespace Quibblix::Common
