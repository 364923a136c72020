/*
 * Reads spell-checker dictionaries into sets of composed stems, optionally adding the forms that
 * chosen suffix flags produce, and uses such a set to drop abbreviations. For the forms, the affix
 * file is first parsed into rules grouped by flag, then each stem is run through the rules of the
 * flags it carries.
 */
#include "tools/dicgen/SpellCheckerRules.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Quibblix::DicGen {

QSet<QString> SpellCheckerStems(const QByteArray& dicContent)
{
    QSet<QString> stems;
    const QList<QByteArray> lines = dicContent.split('\n');
    // The first line holds the approximate entry count; morphology follows a tab.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        // The tab is cut before the slash: a line casa/S followed by a tab and morphology gives
        // casa. A full stop in the stem survives, which the abbreviation rule relies on.
        const QString word = line.section(u'\t', 0, 0).section(u'/', 0, 0);
        if (!word.isEmpty())
            stems.insert(word.normalized(QString::NormalizationForm_C));
    }
    return stems;
}

namespace {

// One way to form a word: cut Strip from the stem's end and append Add.
struct SuffixRule {
    QString Strip;
    QString Add;
    // The end of a stem the rule applies to, as the affix file writes its condition.
    QRegularExpression Condition;
};

// "SFX <flag> <strip> <add> <condition>" lines of the flags asked for; "0" is nothing.
QHash<QChar, QList<SuffixRule>> SuffixRules(const QByteArray& affContent, const QString& flags)
{
    QHash<QChar, QList<SuffixRule>> rules;
    for (const QByteArray& raw : affContent.split('\n')) {
        const QStringList fields = QString::fromUtf8(raw).simplified().split(u' ');
        // A flag's header line (SFX G Y 12) has only four fields and is skipped here.
        if (fields.size() < 5 || fields[0] != u"SFX"_s || fields[1].size() != 1 || !flags.contains(fields[1]))
            continue;
        const QString strip = fields[2] == u"0"_s ? QString() : fields[2];
        // What follows a slash in the added part is further flags, not letters, so a/S adds just
        // a.
        const QString add = fields[3].section(u'/', 0, 0) == u"0"_s ? QString() : fields[3].section(u'/', 0, 0);
        const QString condition = fields[4] == u"."_s ? QString() : fields[4];
        // Anchored at the end only, so the condition tests the stem's last letters; an empty one
        // leaves a bare $ that matches every stem.
        rules[fields[1].at(0)].append({strip, add, QRegularExpression(condition + u'$')});
    }
    return rules;
}

} // namespace

QSet<QString> SpellCheckerStemsAndSuffixForms(const QByteArray& dicContent, const QByteArray& affContent,
                                              const QString& suffixFlags, const QSet<QString>& skippedStems)
{
    const QHash<QChar, QList<SuffixRule>> rules = SuffixRules(affContent, suffixFlags);
    QSet<QString> words;
    const QList<QByteArray> lines = dicContent.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString entry = QString::fromUtf8(lines.at(i)).trimmed().section(u'\t', 0, 0);
        const QString stem = entry.section(u'/', 0, 0).normalized(QString::NormalizationForm_C);
        if (stem.isEmpty())
            continue;
        // Inserted before the skip test, so a skipped stem is still in the result and only its
        // forms are missing.
        words.insert(stem);
        if (skippedStems.contains(stem))
            continue;
        // Each character after the slash is taken as a flag; one that was not asked for yields an
        // empty rule list. A rule that strips o and adds a turns moro into mora.
        for (const QChar flag : entry.section(u'/', 1, 1))
            for (const SuffixRule& rule : rules.value(flag))
                if (stem.endsWith(rule.Strip) && rule.Condition.match(stem).hasMatch())
                    words.insert(stem.chopped(rule.Strip.size()) + rule.Add);
    }
    return words;
}

QStringList DropSpellCheckerAbbreviations(const QStringList& entries, const QSet<QString>& spellCheckerStems,
                                          RuleReports& reports)
{
    return ApplyRule(u"abbreviation the spell-checker writes with a full stop"_s, entries,
                     [&](const QString& entry) {
                         const QString composed = entry.normalized(QString::NormalizationForm_C);
                         // Both tests are needed: evtl goes if only evtl. is known, but an entry
                         // known in both spellings stays.
                         return spellCheckerStems.contains(composed + u'.') && !spellCheckerStems.contains(composed);
                     },
                     reports);
}

} // namespace Quibblix::DicGen
