/*
 * Takes names out of the German and Spanish word lists, sparing those that the list itself shows
 * to be ordinary words. Comparisons use composed copies, so entries whose accents are encoded
 * differently still match, while the surviving entries are handed back as they were given. The
 * German filter gathers its removals before it filters, because genitives depend on them; the
 * Spanish one settles each entry in a single pass. Both append one report to the caller's list.
 */
#include "tools/dicgen/NameRules.h"

#include <QStringView>

using namespace Qt::StringLiterals;

namespace Quibblix::DicGen {

namespace {

QString Composed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QSet<QString> LowerCased(const QStringList& entries)
{
    QSet<QString> lower;
    for (const QString& entry : entries)
        lower.insert(Composed(entry).toLower());
    return lower;
}

// The entry with its last A, O, U or AU umlauted, as most umlaut plurals make it (Hahn: Hähne).
QString Umlauted(const QString& lower)
{
    // The search runs backwards past other letters, so vogel gives vögel. AU is tested before a
    // lone U: haus becomes häus, not haüs. Without A, O or U the result is empty.
    for (qsizetype i = lower.size() - 1; i >= 0; --i) {
        const QChar letter = lower.at(i);
        if (letter == u'u' && i > 0 && lower.at(i - 1) == u'a')
            return lower.left(i - 1) + u"äu"_s + lower.mid(i + 1);
        if (letter == u'a' || letter == u'o' || letter == u'u')
            return lower.left(i) + QChar(letter == u'a' ? u'ä' : letter == u'o' ? u'ö' : u'ü') + lower.mid(i + 1);
    }
    return {};
}

// Not -er: the list's demonyms (Berliner) would make every town a noun, and -s, which is the
// genitive of names too.
constexpr QStringView PLURAL_ENDINGS[] = {u"e", u"en", u"n", u"nen", u"se"};

// Expects both the entry and the list in lower case, since the lookups are exact.
bool ShowsAsGermanNoun(const QString& lower, const QSet<QString>& list)
{
    for (QStringView ending : PLURAL_ENDINGS) {
        if (list.contains(lower + ending.toString()))
            return true;
        // The entry may itself be the plural: frauen without en gives frau. At least two letters
        // must remain, so en is never cut from a three-letter entry.
        if (lower.endsWith(ending) && lower.size() > ending.size() + 1 && list.contains(lower.chopped(ending.size())))
            return true;
    }
    const QString umlauted = Umlauted(lower);
    // Without this return the loop below would look up the bare endings, such as er, as entries.
    if (umlauted.isEmpty())
        return false;
    // The empty ending covers plurals made by the umlaut alone, such as vögel.
    for (QStringView ending : {u"", u"e", u"er", u"en", u"ern"}) {
        if (list.contains(umlauted + ending.toString()))
            return true;
    }
    return false;
}

bool IsCapitalised(const QString& entry)
{
    // The emptiness test must come first, as front() needs a character.
    return !entry.isEmpty() && entry.front().isUpper();
}

} // namespace

QStringList DropGermanNames(const QStringList& entries, const QStringList& names, RuleReports& reports)
{
    const QSet<QString> nameSet = [&] {
        QSet<QString> set;
        for (const QString& name : names)
            set.insert(Composed(name));
        return set;
    }();
    // Built from the full list before anything is removed, so the verdict on an entry does not
    // depend on its position.
    const QSet<QString> list = LowerCased(entries);
    RuleReport report{u"name that the list shows no plural of"_s, {}, {}};
    QSet<QString> removed;
    for (const QString& entry : entries) {
        const QString composed = Composed(entry);
        // Skipping names already removed reports a repeated entry once.
        if (!IsCapitalised(composed) || !nameSet.contains(composed) || removed.contains(composed))
            continue;
        if (ShowsAsGermanNoun(composed.toLower(), list)) {
            report.Kept.append(composed);
        } else {
            report.Removed.append(composed);
            removed.insert(composed);
        }
    }
    // A second pass, because a genitive may stand before its name: Annas goes once Anna is in the
    // removed set, even if the name lists lack Annas.
    QStringList kept;
    kept.reserve(entries.size());
    for (const QString& entry : entries) {
        const QString composed = Composed(entry);
        const bool genitiveOfRemoved = composed.endsWith(u's') && removed.contains(composed.chopped(1));
        if (genitiveOfRemoved)
            report.Removed.append(composed);
        else if (!removed.contains(composed))
            kept.append(entry);
    }
    reports.append(report);
    return kept;
}

bool ShowsAsSpanishWord(const QString& word, const QSet<QString>& list)
{
    if (list.contains(word + u's') || list.contains(word + u"es"_s))
        return true;
    for (const auto& [ending, verbEndings] : {std::pair{u"ado"_s, QStringList{u"ar"_s}}, std::pair{u"ada"_s, QStringList{u"ar"_s}},
                                              std::pair{u"ido"_s, QStringList{u"er"_s, u"ir"_s}},
                                              std::pair{u"ida"_s, QStringList{u"er"_s, u"ir"_s}}}) {
        // hurtado without ado gives hurt, and hurtar in the list proves the verb. Two letters must
        // remain before the ending, so vida is not tried as a participle.
        if (word.size() > ending.size() + 1 && word.endsWith(ending))
            for (const QString& verbEnding : verbEndings)
                if (list.contains(word.chopped(ending.size()) + verbEnding))
                    return true;
    }
    return false;
}

QStringList DropSpanishNames(const QStringList& entries, const QStringList& names,
                             const QSet<QString>& spellCheckerStems, RuleReports& reports)
{
    // Only the names are lower-cased; the list keeps its capitals, so a capitalised plural does
    // not vouch for a lower-case entry.
    const QSet<QString> lowerNames = LowerCased(names);
    QSet<QString> list;
    for (const QString& entry : entries)
        list.insert(Composed(entry));
    RuleReport report{u"name that the spell-checker knows only capitalised"_s, {}, {}};
    QStringList kept;
    kept.reserve(entries.size());
    for (const QString& entry : entries) {
        const QString composed = Composed(entry);
        // Capitalised entries pass through unreported, whether or not they are names.
        if (IsCapitalised(composed) || !lowerNames.contains(composed)) {
            kept.append(entry);
        } else if (spellCheckerStems.contains(composed) || ShowsAsSpanishWord(composed, list)) {
            report.Kept.append(composed);
            kept.append(entry);
        } else {
            report.Removed.append(composed);
        }
    }
    reports.append(report);
    return kept;
}

} // namespace Quibblix::DicGen
