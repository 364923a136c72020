/*
 * Loads the database files of four parts of speech and answers lookups from memory. The
 * constructor fills one PartData for each part, found by its enum value: lemmas with byte offsets,
 * the raw data file, and irregular forms with their bases. BaseForms turns a word form into lemmas
 * of the index, and Definitions follows a lemma's offsets into the raw data to cut out the
 * glosses. Because offsets count bytes, the data stays undecoded until a gloss has been cut.
 */
#include "tools/wordnet/WordNet.h"

#include "tools/dicgen/SourceWordLists.h"

using namespace Qt::StringLiterals;

namespace Quibblix::WordNetGen {

namespace {

// The file names of a part of speech: index.noun and noun.exc.
QString FileWord(WordNet::Part part)
{
    switch (part) {
    case WordNet::Part::Noun: return u"noun"_s;
    case WordNet::Part::Verb: return u"verb"_s;
    case WordNet::Part::Adjective: return u"adj"_s;
    case WordNet::Part::Adverb: return u"adv"_s;
    }
    return {};
}

struct Detachment {
    QString Suffix;
    QString Ending;
};

// WordNet's own rules of regular inflection, tried in this order.
const QList<Detachment>& DetachmentsOf(WordNet::Part part)
{
    static const QList<Detachment> noun{{u"s"_s, u""_s},     {u"ses"_s, u"s"_s},   {u"xes"_s, u"x"_s},
                                        {u"zes"_s, u"z"_s},  {u"ches"_s, u"ch"_s}, {u"shes"_s, u"sh"_s},
                                        {u"men"_s, u"man"_s}, {u"ies"_s, u"y"_s}};
    // Rules do not exclude each other: "moved" gives both "move" and "mov", and BaseForms later
    // drops what the index does not hold.
    static const QList<Detachment> verb{{u"s"_s, u""_s},  {u"ies"_s, u"y"_s}, {u"es"_s, u"e"_s},  {u"es"_s, u""_s},
                                        {u"ed"_s, u"e"_s}, {u"ed"_s, u""_s},  {u"ing"_s, u"e"_s}, {u"ing"_s, u""_s}};
    static const QList<Detachment> adjective{{u"er"_s, u""_s}, {u"est"_s, u""_s}, {u"er"_s, u"e"_s}, {u"est"_s, u"e"_s}};
    // Adverbs have no rules, so they are found only as they stand or through the exception list.
    static const QList<Detachment> none;
    switch (part) {
    case WordNet::Part::Noun: return noun;
    case WordNet::Part::Verb: return verb;
    case WordNet::Part::Adjective: return adjective;
    case WordNet::Part::Adverb: return none;
    }
    return none;
}

// Two leading blanks mark licence text, which ForEachLine skips and LicenceOf collects.
bool IsLicenceLine(QByteArrayView line) { return line.startsWith("  "); }

// The views handed to each point into text, which the constructor passes as a temporary. A
// callback must copy whatever it keeps beyond the call.
template <class Each>
void ForEachLine(const QByteArray& text, Each each)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
        if (!line.isEmpty() && !IsLicenceLine(line))
            each(line);
        start = end + 1;
    }
}

// Splits at blanks without yielding empty fields, so double or trailing blanks do not shift the
// field positions the constructor relies on.
QList<QByteArrayView> Words(QByteArrayView line)
{
    QList<QByteArrayView> words;
    while (!line.isEmpty()) {
        const qsizetype blank = line.indexOf(' ');
        const QByteArrayView word = blank < 0 ? line : line.first(blank);
        if (!word.isEmpty())
            words.append(word);
        line = blank < 0 ? QByteArrayView() : line.sliced(blank + 1);
    }
    return words;
}

// The data file's head: "  12 text  " lines, numbered from 1, before the first synset.
QStringList LicenceOf(const QByteArray& dataFile)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < dataFile.size() && IsLicenceLine(QByteArrayView(dataFile).sliced(start))) {
        qsizetype end = dataFile.indexOf('\n', start);
        if (end < 0)
            end = dataFile.size();
        const QByteArrayView line = QByteArrayView(dataFile).sliced(start, end - start).trimmed();
        const qsizetype afterNumber = line.indexOf(' ');
        // "12 text" becomes "text"; a line with nothing but its number becomes an empty string,
        // which keeps the licence's blank lines.
        lines.append(afterNumber < 0 ? QString() : QString::fromUtf8(line.sliced(afterNumber + 1)).trimmed());
        start = end + 1;
    }
    return lines;
}

} // namespace

QString WordNet::Letter(Part part)
{
    // The order must match the enum Part, whose value is the index.
    static const std::array<QString, 4> letters{u"n"_s, u"v"_s, u"a"_s, u"r"_s};
    return letters[static_cast<size_t>(part)];
}

WordNet::WordNet(const QString& folder)
{
    for (Part part : PARTS) {
        PartData& data = parts[static_cast<size_t>(part)];
        const QString word = FileWord(part);
        // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
        ForEachLine(DicGen::ReadWholeFile(folder + u"/index."_s + word), [&](QByteArrayView line) {
            const QList<QByteArrayView> fields = Words(line);
            if (fields.size() < 4)
                return;
            const int synsets = fields[2].toInt();
            QList<qint64> offsets;
            // The offsets are the last fields, so counting from the end steps over the varying
            // number of pointer symbols: with 9 fields and 2 synsets they are fields 7 and 8.
            for (qsizetype i = fields.size() - synsets; i < fields.size(); ++i)
                offsets.append(fields[i].toLongLong());
            data.SynsetOffsets.insert(QString::fromUtf8(fields[0]), offsets);
        });
        data.Synsets = DicGen::ReadWholeFile(folder + u"/data."_s + word);
        if (part == Part::Noun)
            licence = LicenceOf(data.Synsets);
        ForEachLine(DicGen::ReadWholeFile(folder + u'/' + word + u".exc"_s), [&](QByteArrayView line) {
            const QList<QByteArrayView> fields = Words(line);
            QStringList bases;
            for (qsizetype i = 1; i < fields.size(); ++i)
                bases.append(QString::fromUtf8(fields[i]));
            // Bases are appended, so a form listed on several lines keeps the bases of each.
            if (!bases.isEmpty())
                data.Exceptions[QString::fromUtf8(fields[0])].append(bases);
        });
    }
}

QStringList WordNet::BaseForms(const QString& form, Part part) const
{
    const PartData& data = Of(part);
    // The form itself is the first candidate. For the noun form "boxes" the rules add "boxe" and
    // "box", and the index decides which remain. A rule needs a form longer than its suffix, so
    // the stem is never empty.
    QStringList candidates{form};
    if (const auto exception = data.Exceptions.constFind(form); exception != data.Exceptions.cend())
        candidates.append(*exception);
    else
        for (const Detachment& rule : DetachmentsOf(part))
            if (form.endsWith(rule.Suffix) && form.size() > rule.Suffix.size())
                candidates.append(form.chopped(rule.Suffix.size()) + rule.Ending);
    QStringList lemmas;
    // The second test keeps a lemma single when the exception list names the form as its own base
    // or two rules agree.
    for (const QString& candidate : candidates)
        if (data.SynsetOffsets.contains(candidate) && !lemmas.contains(candidate))
            lemmas.append(candidate);
    return lemmas;
}

QStringList WordNet::Definitions(const QString& lemma, Part part, int count) const
{
    const PartData& data = Of(part);
    QStringList definitions;
    for (qint64 offset : data.SynsetOffsets.value(lemma)) {
        // Only definitions that were kept count towards the limit, so a skipped instance or a
        // repeated definition makes room for the next sense.
        if (definitions.size() == count)
            break;
        qsizetype end = data.Synsets.indexOf('\n', offset);
        if (end < 0)
            end = data.Synsets.size();
        const QByteArrayView line = QByteArrayView(data.Synsets).sliced(offset, end - offset);
        // The gloss starts after the first bar. Only the part before it is searched for the
        // instance pointer, so gloss text cannot be taken for one.
        const qsizetype bar = line.indexOf(" | ");
        // An instance (a person, a place: BEST the physiologist) says nothing of what the word means.
        if (bar < 0 || line.first(bar).contains(" @i "))
            continue;
        QByteArrayView gloss = line.sliced(bar + 3);
        // The examples follow the definition, each in quotes after "; ".
        if (const qsizetype examples = gloss.indexOf("; \""); examples >= 0)
            gloss = gloss.first(examples);
        const QString definition = QString::fromUtf8(gloss).trimmed();
        if (!definition.isEmpty() && !definitions.contains(definition))
            definitions.append(definition);
    }
    return definitions;
}

} // namespace Quibblix::WordNetGen
