#include "tools/dicgen/EnglishRules.h"

#include "tools/dicgen/VowelRule.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace Quibblix::DicGen {

namespace {

// The standard-size list holds the common short words; what the large one adds up to this length
// is mostly abbreviations and rare borrowings.
constexpr qsizetype SHORT_WORD_LENGTH = 4;

bool IsVowel(QChar letter)
{
    return QStringView(u"AEIOUY").contains(letter);
}


// The letters after the last vowel: what a word ends in.
QString EndingOf(const QString& word)
{
    qsizetype start = word.size();
    while (start > 0 && !IsVowel(word.at(start - 1)))
        --start;
    return word.mid(start);
}

bool IsRomanNumeral(const QString& word)
{
    static const QRegularExpression numeral(u"^M{0,3}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$"_s);
    return numeral.match(word).hasMatch();
}

// The forms of a word the list holds with a regular ending (-s, -es, -ed, -ing, -ies, ...).
QStringList InflectionsIn(const QString& word, const QSet<QString>& list)
{
    QStringList forms = {word + u"S"_s, word + u"ES"_s, word + u"ED"_s, word + u"ING"_s};
    const QChar last = word.back();
    if (last == u'E')
        forms << word + u"D"_s << word.chopped(1) + u"ING"_s;
    if (last == u'Y')
        forms << word.chopped(1) + u"IES"_s << word.chopped(1) + u"IED"_s;
    if (!IsVowel(last))
        forms << word + last + u"ED"_s << word + last + u"ING"_s;
    QStringList present;
    for (const QString& form : forms) {
        if (list.contains(form))
            present.append(form);
    }
    return present;
}

// Only -ing tells: LIES, DIES and VIED are forms of other words.
bool TakesAnEnding(const QString& word, const QSet<QString>& list)
{
    return list.contains(word + u"ING"_s);
}

// What the words that take endings end in: a real word's ending is among these.
QSet<QString> EndingsOfInflectedWords(const QSet<QString>& list)
{
    QSet<QString> endings;
    for (const QString& word : list) {
        if (!HasVowel(Common::Languages::English, word))
            continue;
        const QStringList forms = InflectionsIn(word, list);
        if (forms.isEmpty())
            continue;
        endings.insert(EndingOf(word));
        for (const QString& form : forms)
            endings.insert(EndingOf(form));
    }
    return endings;
}

struct Rule {
    QString name;
    std::function<bool(const QString&)> removes;
    std::function<bool(const QString&)> keepsAnyway = [](const QString&) { return false; };
};

} // namespace

QStringList ApplyEnglishRules(const QStringList& words, const QStringList& standardWords, RuleReports& reports)
{
    const QSet<QString> list(words.begin(), words.end());
    const QSet<QString> standard(standardWords.begin(), standardWords.end());
    const QSet<QString> realEndings = EndingsOfInflectedWords(list);
    const QList<Rule> rules = {
        {u"Roman numeral that takes no -ing"_s, IsRomanNumeral,
         [&](const QString& w) { return TakesAnEnding(w, list); }},
        {u"short word only the large list has"_s,
         [&](const QString& w) { return w.size() <= SHORT_WORD_LENGTH && !standard.contains(w); }},
        {u"ending no inflected word has (contractions)"_s,
         [&](const QString& w) {
             const QString ending = EndingOf(w);
             return !ending.isEmpty() && !realEndings.contains(ending);
         },
         [&](const QString& w) { return w.size() > SHORT_WORD_LENGTH && standard.contains(w); }},
    };
    const qsizetype first = reports.size();
    for (const Rule& rule : rules)
        reports.append({rule.name, {}, {}});
    QStringList kept;
    kept.reserve(words.size());
    for (const QString& word : words) {
        bool removed = false;
        for (qsizetype r = 0; r < rules.size() && !removed; ++r) {
            if (!rules[r].removes(word))
                continue;
            RuleReport& report = reports[first + r];
            if (rules[r].keepsAnyway(word)) {
                report.Kept.append(word);
            } else {
                report.Removed.append(word);
                removed = true;
            }
        }
        if (!removed)
            kept.append(word);
    }
    return kept;
}

} // namespace Quibblix::DicGen
