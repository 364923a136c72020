#include "tools/dicgen/HunspellBaseForms.h"

#include "tools/dicgen/GenerationError.h"

#include <QList>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::DicGen {

namespace {

// Parts of speech that name no word of the game.
const QSet<QString>& ExcludedPartsOfSpeech()
{
    static const QSet<QString> excluded = {u"abr"_s, u"noun_prs"_s, u"suffix"_s, u"prefix"_s, u"punct"_s, u"PREF"_s};
    return excluded;
}

struct AffixRules {
    QByteArray excludingFlags;        // flags of stems that never stand alone
    QList<QByteArray> flagAliases{1}; // AF n: the flags of alias n (numbered from 1)
    QList<QString> morphAliases{1};   // AM n: the morphological description of alias n
};

AffixRules ParseAffixRules(const QByteArray& affContent)
{
    static const QList<QByteArray> excludingDirectives = {"NEEDAFFIX", "ONLYINCOMPOUND", "FORBIDDENWORD", "SUBSTANDARD"};
    AffixRules rules;
    bool afCountSeen = false;
    bool amCountSeen = false;
    for (const QByteArray& rawLine : affContent.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        const qsizetype space = line.indexOf(' ');
        if (space < 0)
            continue;
        const QByteArray directive = line.left(space);
        const QByteArray rest = line.mid(space + 1).trimmed();
        if (directive == "FLAG")
            throw GenerationError(u"affix file uses flag type %1; only single-character flags are understood"_s
                                      .arg(QString::fromLatin1(rest)));
        if (excludingDirectives.contains(directive) && rest.size() == 1) {
            rules.excludingFlags.append(rest);
        } else if (directive == "AF") {
            if (afCountSeen)
                rules.flagAliases.append(rest.split(' ').front());
            afCountSeen = true;
        } else if (directive == "AM") {
            if (amCountSeen)
                rules.morphAliases.append(QString::fromUtf8(rest));
            amCountSeen = true;
        }
    }
    return rules;
}

// A numeric reference names an alias; anything else is written out in place.
template <typename T>
T Alias(const QList<T>& aliases, const QString& reference, const T& literal)
{
    bool isNumber = false;
    const int index = reference.toInt(&isNumber);
    if (!isNumber)
        return literal;
    if (index < 1 || index >= aliases.size())
        throw GenerationError(u"dictionary refers to alias %1 that the affix file lacks"_s.arg(reference));
    return aliases.at(index);
}

// A verb's dictionary form is its present indefinite third person singular. Regular verbs give
// it as their terminal form (ts:), but irregular ones (lát, megy, jön) and verbs with a preverb
// give it as an inflection (is:) like any other.
constexpr QStringView DICTIONARY_FORM_OF_VERBS = u"is:PRES_INDIC_INDEF_SG_3";

enum class Verdict { Word, Inflected, NoWordClass, Variant };

struct Judgement {
    Verdict verdict = Verdict::Word;
    bool dictionaryFormGivenAsInflection = false;
    bool ownWordOfOtherStem = false;
};

// Judges a stem by its morphological description ("po:noun st:... is:...").
Judgement JudgeMorphology(const QString& stem, const QString& morphology)
{
    Judgement judgement;
    // A derivation (ds:) or a preverb (pr:) makes a word of its own out of the other stem it names.
    bool ownWord = false;
    QString otherStem;
    for (const QString& field : morphology.split(u' ', Qt::SkipEmptyParts)) {
        if (field == DICTIONARY_FORM_OF_VERBS)
            judgement.dictionaryFormGivenAsInflection = true;
        else if (field.startsWith(u"is:"))
            return {Verdict::Inflected};
        if (field.startsWith(u"po:") && ExcludedPartsOfSpeech().contains(field.mid(3)))
            return {Verdict::NoWordClass};
        if (field.startsWith(u"ds:") || field.startsWith(u"pr:"))
            ownWord = true;
        if (field.startsWith(u"st:") && field.mid(3) != stem)
            otherStem = field.mid(3);
    }
    if (!otherStem.isEmpty() && !ownWord)
        return {Verdict::Variant};
    judgement.ownWordOfOtherStem = !otherStem.isEmpty();
    return judgement;
}

// The reports of the rules, in the order they are applied.
enum RuleIndex { NeverAlone, NoWordClass, Inflected, Variant };

RuleReports EmptyReports()
{
    return {
        {u"marked as never standing alone (needs an affix, compound-only, forbidden, substandard)"_s, {}, {}},
        {u"abbreviation, proper name, suffix, prefix or punctuation"_s, {}, {}},
        {u"inflected form (kept: a verb's dictionary form given as one)"_s, {}, {}},
        {u"variant of another stem (kept: derived or with a preverb)"_s, {}, {}},
    };
}

} // namespace

QStringList HunspellBaseForms(const QByteArray& dicContent, const QByteArray& affContent, RuleReports* reports)
{
    const AffixRules rules = ParseAffixRules(affContent);
    RuleReports ruleReports = EmptyReports();
    QStringList stems;
    const QList<QByteArray> lines = dicContent.split('\n');
    // The first line holds the approximate entry count.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        const QString word = tab < 0 ? line : line.left(tab);
        const QString morphology = tab < 0 ? QString() : line.mid(tab + 1).trimmed();
        const qsizetype slash = word.indexOf(u'/');
        const QString stem = slash < 0 ? word : word.left(slash);
        if (slash >= 0) {
            const QString reference = word.mid(slash + 1);
            const QByteArray flags = Alias(rules.flagAliases, reference, reference.toLatin1());
            if (std::any_of(rules.excludingFlags.begin(), rules.excludingFlags.end(),
                            [&](char flag) { return flags.contains(flag); })) {
                ruleReports[NeverAlone].Removed.append(stem);
                continue;
            }
        }
        const Judgement judgement = JudgeMorphology(stem, Alias(rules.morphAliases, morphology, morphology));
        switch (judgement.verdict) {
        case Verdict::Inflected: ruleReports[Inflected].Removed.append(stem); continue;
        case Verdict::NoWordClass: ruleReports[NoWordClass].Removed.append(stem); continue;
        case Verdict::Variant: ruleReports[Variant].Removed.append(stem); continue;
        case Verdict::Word: break;
        }
        if (judgement.dictionaryFormGivenAsInflection)
            ruleReports[Inflected].Kept.append(stem);
        if (judgement.ownWordOfOtherStem)
            ruleReports[Variant].Kept.append(stem);
        stems.append(stem);
    }
    if (reports)
        reports->append(ruleReports);
    return stems;
}

} // namespace Quibblix::DicGen
