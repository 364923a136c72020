// quibblix-words: loads one dictionary file and answers the game's questions about it.
#include "common/AnagramDictionary.h"
#include "common/Error.h"
#include "tools/words/WordsOptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;
using Quibblix::Common::AnagramDictionary;

namespace {

// The stream is created at first use and shared by all callers. Qt::endl flushes it, so lines sent
// to Out and Err appear in the order they were written.
QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

// Prints one line for each run of words of equal length. It relies on GetSubWordsOf returning the
// words grouped by length; otherwise a length would appear on several lines. Lengths 5, 5, 4 give
// the ranges 0 to 2 and 2 to 3, the end not included.
void PrintSubWords(const AnagramDictionary& dictionary, const QString& letters)
{
    const QStringList words = dictionary.GetSubWordsOf(letters);
    Out() << "Sub-words of " << letters << ": " << words.size() << Qt::endl;
    for (qsizetype begin = 0; begin < words.size();) {
        qsizetype end = begin;
        while (end < words.size() && words[end].size() == words[begin].size())
            ++end;
        Out() << "  " << words[begin].size() << ": " << words.mid(begin, end - begin).join(u' ') << Qt::endl;
        begin = end;
    }
}

// Returns 1 itself when the file cannot be opened; errors thrown by the dictionary pass through to
// main.
int Run(const Quibblix::Tools::WordsOptions& options)
{
    QFile file(options.File);
    if (!file.open(QIODevice::ReadOnly)) {
        Err() << "quibblix-words: cannot read the dictionary file " << options.File << ": " << file.errorString()
              << Qt::endl;
        return 1;
    }
    // Log messages go to stderr, so stdout carries only the answers.
    const auto logLine = [](const QString& message) { Err() << message << Qt::endl; };
    const AnagramDictionary dictionary(QString::fromUtf8(file.readAll()), false, logLine);
    for (const QString& word : options.Check)
        Out() << word << (dictionary.Contains(word) ? " is in the dictionary" : " is not in the dictionary")
              << Qt::endl;
    for (const QString& letters : options.SubWords)
        PrintSubWords(dictionary, letters);
    if (options.Random > 0) {
        Out() << "Round words (" << options.MinLength << " to " << options.MaxLength << " letters, at least "
              << options.MinSubWordCount << " sub-words):" << Qt::endl;
        for (int i = 0; i < options.Random; ++i) {
            // An exception from a draw ends the whole run, and the words printed before it stay on
            // the output.
            const QString word = dictionary.GetRandomWord(options.MinLength, options.MaxLength, options.MinSubWordCount);
            Out() << "  " << word << " (" << dictionary.CountSubWordsOf(word) << " sub-words)" << Qt::endl;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    // mid(1) drops the program name. QStringLiteral needs the folder macro to be a string literal
    // at compile time.
    const auto options = Quibblix::Tools::ParseWordsOptions(app.arguments().mid(1), QStringLiteral(QUIBBLIX_DICTIONARIES_DIR), error);
    if (!options) {
        Err() << "quibblix-words: " << error << Qt::endl << Qt::endl << Quibblix::Tools::WordsUsage();
        return 2;
    }
    // Must come before Run, because with help asked for File may be empty.
    if (options->Help) {
        Out() << Quibblix::Tools::WordsUsage();
        return 0;
    }
    try {
        return Run(*options);
    } catch (const Quibblix::Common::Error& error) {
        // Only this code gets a message of its own; other errors of this type are reported as a
        // failed load.
        if (error.Message() == u"ERROR-6249"_s)
            Err() << "quibblix-words: no word in the dictionary fits those limits (ERROR-6249)" << Qt::endl;
        else
            Err() << "quibblix-words: the dictionary could not be loaded (" << error.Message() << ")" << Qt::endl;
        return 1;
    }
}
