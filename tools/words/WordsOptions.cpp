/*
 * Turns the arguments of quibblix-words into a WordsOptions value or an error text.
 * ParseWordsOptions walks the list with one index, which TakeValues and TakeNumber move on to the
 * last argument they consume, so that the loop's own step lands on the next option. Whether a
 * dictionary and an action were given is checked after the loop, which lets the options stand in
 * any order.
 */
#include "tools/words/WordsOptions.h"

#include "common/Languages.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Tools {

namespace {

bool IsOption(const QString& argument) { return argument.startsWith(u"--"_s); }

// The values after an option up to the next option; at least one.
QStringList TakeValues(const QStringList& arguments, qsizetype& i)
{
    // For --check ab cd --random 3 with i at 0, this returns AB and CD and leaves i at 2. Without
    // a value i stays put and the list is empty, which the caller reports.
    QStringList values;
    while (i + 1 < arguments.size() && !IsOption(arguments[i + 1]))
        values.append(arguments[++i].toUpper());
    return values;
}

std::optional<int> TakeNumber(const QStringList& arguments, qsizetype& i, int min)
{
    // A missing value, text that is no number and a number below min all give none, so the caller
    // has one message for the three.
    if (i + 1 >= arguments.size())
        return std::nullopt;
    bool ok = false;
    const int value = arguments[++i].toInt(&ok);
    if (!ok || value < min)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<WordsOptions> ParseWordsOptions(const QStringList& arguments, const QString& dictionariesDir,
                                              QString& error)
{
    WordsOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (option == u"--help"_s || option == u"-h"_s) {
            options.Help = true;
        } else if (option == u"--language"_s || option == u"--file"_s) {
            // Both options end up in File, so a File already set means that a dictionary was
            // chosen before, by either of them.
            if (!options.File.isEmpty()) {
                error = u"give either --language or --file, once"_s;
                return std::nullopt;
            }
            if (i + 1 >= arguments.size()) {
                error = u"%1 needs a value"_s.arg(option);
                return std::nullopt;
            }
            const QString value = arguments[++i];
            if (option == u"--file"_s) {
                options.File = value;
            } else if (Common::ParseLanguageIsoCode(value.toUpper())) {
                // The code may be typed in lower case: "en" leads to dic.EN in the dictionaries
                // folder.
                options.File = dictionariesDir + u"/dic."_s + value.toUpper();
            } else {
                error = u"unknown language '%1' (one of HU, EN, DE, ES)"_s.arg(value);
                return std::nullopt;
            }
        } else if (option == u"--check"_s || option == u"--subwords"_s) {
            // Repeated options add their words to those taken before.
            const QStringList values = TakeValues(arguments, i);
            if (values.isEmpty()) {
                error = u"%1 needs at least one word"_s.arg(option);
                return std::nullopt;
            }
            (option == u"--check"_s ? options.Check : options.SubWords) += values;
        } else if (option == u"--random"_s || option == u"--min-length"_s || option == u"--max-length"_s ||
                   option == u"--min-subwords"_s) {
            // Random uses 0 for "not asked for", hence its minimum of 1; the limits may be 0.
            const auto value = TakeNumber(arguments, i, option == u"--random"_s ? 1 : 0);
            if (!value) {
                error = u"%1 needs a number%2"_s.arg(option, option == u"--random"_s ? u" of at least 1"_s : QString());
                return std::nullopt;
            }
            // The last branch catches whatever the condition above lets in, so a further number
            // option needs its own case here. A repeated option overwrites the earlier number.
            int& target = option == u"--random"_s       ? options.Random
                          : option == u"--min-length"_s ? options.MinLength
                          : option == u"--max-length"_s ? options.MaxLength
                                                        : options.MinSubWordCount;
            target = *value;
        } else {
            error = u"unknown argument '%1'"_s.arg(option);
            return std::nullopt;
        }
    }
    // Help needs neither dictionary nor action, but a bad argument anywhere in the list has
    // already failed in the loop.
    if (options.Help)
        return options;
    if (options.File.isEmpty()) {
        error = u"say which dictionary: --language CODE or --file PATH"_s;
        return std::nullopt;
    }
    if (options.Check.isEmpty() && options.SubWords.isEmpty() && options.Random == 0) {
        error = u"nothing to do: give --check, --subwords or --random"_s;
        return std::nullopt;
    }
    return options;
}

QString WordsUsage()
{
    // The defaults 6, 11 and 30 repeat those of WordsOptions and must change together with them.
    return uR"(Usage: quibblix-words (--language CODE | --file PATH) [actions]
Inspects a dictionary file.
  --language CODE      dic.CODE as the build generated it (HU, EN, DE, ES)
  --file PATH          any dictionary file
  --check WORD...      tells whether each word is in the dictionary
  --subwords LETTERS...  lists every word formed from the letters, by length
  --random N           draws N round words, as offline practice would
  --min-length L       shortest round word (default 6)
  --max-length L       longest round word (default 11)
  --min-subwords C     fewest sub-words of a round word (default 30)
Words and letters are taken in upper case.
)"_s;
}

} // namespace Quibblix::Tools
