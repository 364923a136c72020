// Writes one packaged resource of a language: its dictionary from a Debian word list or
// spell-checker dictionary, or its offensive-word list from the offensive-word package.
#include "tools/dicgen/DictionaryEntries.h"
#include "tools/dicgen/DictionaryReport.h"
#include "tools/dicgen/EnglishRules.h"
#include "tools/dicgen/GenerationError.h"
#include "tools/dicgen/HunspellBaseForms.h"
#include "tools/dicgen/NameRules.h"
#include "tools/dicgen/NastyWordList.h"
#include "tools/dicgen/SourceWordLists.h"
#include "tools/dicgen/SpellCheckerRules.h"
#include "tools/dicgen/SubWordCounting.h"
#include "tools/dicgen/VowelRule.h"
#include "tools/dicgen/WordNormaliser.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace Quibblix;
using namespace Quibblix::DicGen;

namespace {

// QSaveFile writes to a temporary file and puts it in place only on commit, so a failure at any of
// the three steps leaves an existing file at the path as it was. The chain stops at the first step
// that fails, and errorString then describes that one.
void WriteFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw GenerationError(u"cannot write %1: %2"_s.arg(path, file.errorString()));
}

// Picks the source by option. If both are given, --word-list wins and --hunspell is not looked at.
// Only the spell-checker route passes the reports on, because it alone applies rules while
// reading.
QStringList SourceEntries(const QCommandLineParser& parser, RuleReports& reports)
{
    if (parser.isSet(u"word-list"_s))
        return ReadPlainWordList(parser.value(u"word-list"_s));
    if (parser.isSet(u"hunspell"_s)) {
        const QString dic = parser.value(u"hunspell"_s);
        // completeBaseName strips just the last extension, so dicts/hu.v2.dic leads to
        // dicts/hu.v2.aff in the same folder.
        const QString aff = QFileInfo(dic).path() + u'/' + QFileInfo(dic).completeBaseName() + u".aff"_s;
        return HunspellBaseForms(ReadWholeFile(dic), ReadWholeFile(aff), &reports);
    }
    // Run deals with --nasty-list before it comes here, so this is reached when none of the three
    // sources was given.
    throw GenerationError(u"give --word-list, --hunspell or --nasty-list"_s);
}

// The last argument finishes the error sentence, as in "give --names for German". The test is for
// the option's presence; an option given with an empty value passes, and the empty string is
// returned.
QString RequiredValue(const QCommandLineParser& parser, const QString& option, const QString& why)
{
    if (!parser.isSet(option))
        throw GenerationError(u"give --%1 %2"_s.arg(option, why));
    return parser.value(option);
}

// The source entries through the language's own rules, then in the game's letters.
QStringList DictionaryWords(Common::Languages language, const QCommandLineParser& parser, RuleReports& reports)
{
    // These stay in the spelling of the source until DictionaryWordsOf below. The name and
    // abbreviation rules have to run first, since upper-casing removes the difference between a
    // capitalised and a lower-case entry.
    QStringList entries = SourceEntries(parser, reports);
    using Common::Languages;
    // Hungarian and English entries skip this block and need neither --names nor --spell-checker.
    if (language == Languages::Deutsch || language == Languages::Espanol) {
        const QString why = language == Languages::Deutsch ? u"for German"_s : u"for Spanish"_s;
        const QStringList names = ReadJsonWordList(RequiredValue(parser, u"names"_s, why));
        // For Spanish the last three characters of this path are replaced to find the affix file
        // (es.dic gives es.aff), so the path must end in a three-letter extension.
        const QString dic = RequiredValue(parser, u"spell-checker"_s, why);
        if (language == Languages::Deutsch) {
            // Abbreviations are dropped first, as the inner call, and the name rule sees what is
            // left. The stems serve the abbreviation rule alone.
            const QSet<QString> stems = SpellCheckerStems(ReadWholeFile(dic));
            entries = DropGermanNames(DropSpellCheckerAbbreviations(entries, stems, reports), names, reports);
        } else {
            // The Spanish spell-checker writes a feminine as its masculine with the flag G; the
            // feminine of a name (patricio, Patricia) is taken for a name.
            const QString aff = dic.chopped(3) + u"aff"_s;
            // Lower case and composed accents give each name one form: Patricio is stored as
            // patricio, and a José typed with a separate accent mark equals one typed with a
            // single é.
            QSet<QString> lowerNames;
            for (const QString& name : names)
                lowerNames.insert(name.toLower().normalized(QString::NormalizationForm_C));
            entries = DropSpanishNames(
                entries, names, SpellCheckerStemsAndSuffixForms(ReadWholeFile(dic), ReadWholeFile(aff), u"G"_s, lowerNames),
                reports);
        }
    }
    // Normalising is the inner call, so the vowel rule gets upper-case words in the game's
    // letters. DictionaryWordsOf does not merge duplicates: the German entries Essen and essen
    // both come out of it as ESSEN.
    QStringList words = DropWordsWithoutVowel(language, DictionaryWordsOf(language, entries, &reports), reports);
    if (language == Languages::English) {
        const QString standard = RequiredValue(parser, u"standard-list"_s, u"for English"_s);
        // The standard list goes through the same normalising, so that both lists hold comparable
        // words. It is called without reports, which keeps the entries dropped from that list out
        // of this dictionary's report.
        words = ApplyEnglishRules(words, DictionaryWordsOf(language, ReadPlainWordList(standard)), reports);
    }
    return words;
}

// English: the dictionary's words that the standard-size list of the same family holds too, the
// words a player is expected to know. One a line, in the dictionary's order.
void WriteCommonWords(Common::Languages language, const QCommandLineParser& parser, const QStringList& words)
{
    // Other languages fail here before anything is written, with a message that says why rather
    // than one about a missing --standard-list.
    if (language != Common::Languages::English)
        throw GenerationError(u"--common-output needs the standard-size list, which only English has"_s);
    const QString standard = RequiredValue(parser, u"standard-list"_s, u"for the common words"_s);
    const QStringList standardWords = DictionaryWordsOf(language, ReadPlainWordList(standard));
    // A set makes each lookup below independent of the list's length. The output order comes from
    // the loop over words, not from the set.
    const QSet<QString> known(standardWords.begin(), standardWords.end());
    QByteArray content;
    qsizetype count = 0;
    // With CAT and CWM in the dictionary and only cat in the standard list, the file holds the
    // single line CAT.
    for (const QString& word : words) {
        if (known.contains(word)) {
            content += word.toUtf8() + '\n';
            ++count;
        }
    }
    const QString path = parser.value(u"common-output"_s);
    WriteFile(path, content);
    std::printf("%s: %lld common words, %lld bytes\n", qPrintable(QFileInfo(path).fileName()),
                static_cast<long long>(count), static_cast<long long>(content.size()));
}

// Checks the language and output first, then takes one of two routes: the offensive-word list,
// which returns early, or the dictionary. The early return means that --common-output and --report
// have no effect together with --nasty-list.
void Run(const QCommandLineParser& parser)
{
    const std::optional<Common::Languages> language = Common::ParseLanguageIsoCode(parser.value(u"language"_s));
    if (!language)
        throw GenerationError(u"unknown language code '%1' (HU, EN, DE, ES)"_s.arg(parser.value(u"language"_s)));
    const QString output = parser.value(u"output"_s);
    // value gives an empty string for an option that was not set, so this one test covers both a
    // missing and an empty --output.
    if (output.isEmpty())
        throw GenerationError(u"give --output"_s);
    QElapsedTimer timer;
    timer.start();
    const QString name = QFileInfo(output).fileName();
    if (parser.isSet(u"nasty-list"_s)) {
        const QByteArray content = FormatNastyWordFile(*language, ReadJsonWordList(parser.value(u"nasty-list"_s)));
        WriteFile(output, content);
        // The word count is the number of line breaks in the formatted content, so it holds only
        // while that format ends each word with one.
        std::printf("%s: %lld words, %lld bytes\n", qPrintable(name), static_cast<long long>(content.count('\n')),
                    static_cast<long long>(content.size()));
        return;
    }
    RuleReports reports;
    const QStringList words = DictionaryWords(*language, parser, reports);
    // Written from the flat word list before grouping. If this fails, the exception leaves the
    // main output untouched.
    if (parser.isSet(u"common-output"_s))
        WriteCommonWords(*language, parser, words);
    QList<DictionaryEntry> entries = GroupByKey(words);
    // Each thread holds a dictionary of its own; more than a few cost memory and gain little.
    CountSubWords(*language, entries, std::clamp(QThread::idealThreadCount(), 1, 4));
    // The return value of CountSubWords is not used, so its results can reach the file only
    // through entries; formatting therefore has to follow it.
    const QByteArray content = FormatDictionaryFile(*language, entries);
    WriteFile(output, content);
    // Words that share a key sit in one entry, so three words under two keys are reported as 2
    // entries and 3 words.
    qsizetype wordCount = 0;
    for (const DictionaryEntry& entry : entries)
        wordCount += entry.Words.size();
    // Comes after the dictionary is saved: if the report cannot be written, the program still ends
    // with an error, but the new dictionary is already in place.
    if (parser.isSet(u"report"_s))
        WriteFile(parser.value(u"report"_s),
                  FormatDictionaryReport(name, *language, entries.size(), wordCount, reports).toUtf8());
    std::printf("%s: %lld entries, %lld words, %lld bytes, %.1f s\n", qPrintable(name),
                static_cast<long long>(entries.size()), static_cast<long long>(wordCount),
                static_cast<long long>(content.size()), timer.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Generates a packaged dictionary or offensive-word list of one language."_s);
    parser.addHelpOption();
    parser.addOptions({
        {u"language"_s, u"ISO code of the language: HU, EN, DE or ES."_s, u"code"_s},
        {u"output"_s, u"The file to write."_s, u"path"_s},
        {u"word-list"_s, u"A word list with one entry a line."_s, u"path"_s},
        {u"hunspell"_s, u"A spell-checker dictionary (.dic, its .aff beside it)."_s, u"path"_s},
        {u"standard-list"_s, u"English: the standard-size list of the same family as --word-list."_s, u"path"_s},
        {u"names"_s, u"German, Spanish: a JSON array of given names, surnames and places."_s, u"path"_s},
        {u"spell-checker"_s, u"German, Spanish: the language's spell-checker dictionary (.dic)."_s, u"path"_s},
        {u"common-output"_s, u"English: also writes the words the standard-size list holds, one a line, there."_s, u"path"_s},
        {u"report"_s, u"Also writes the dictionary's report (Markdown) there."_s, u"path"_s},
        {u"nasty-list"_s, u"A JSON array of offensive words: writes the offensive-word list."_s, u"path"_s},
    });
    // Handles --help and unknown or incomplete options itself by printing a message and ending the
    // program, so Run sees only options defined above.
    parser.process(app);
    // Run signals failure by throwing; the handler turns that into one line on stderr and exit
    // code 1, which lets a calling build stop.
    try {
        Run(parser);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quibblix-dicgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
