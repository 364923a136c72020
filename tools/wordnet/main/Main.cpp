// Writes the game's English definitions file: WordNet's glosses for the words of the game's
// English dictionary, a few senses per part of speech.
#include "common/WordDefinitions.h"
#include "tools/dicgen/GenerationError.h"
#include "tools/dicgen/SourceWordLists.h"
#include "tools/wordnet/DefinitionsFile.h"
#include "tools/wordnet/WordNet.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSaveFile>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace Quibblix::WordNetGen;
using Quibblix::DicGen::GenerationError;
using Quibblix::DicGen::ReadWholeFile;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Writes the definitions file of the game's English words from WordNet."_s);
    parser.addHelpOption();
    parser.addOptions({{u"wordnet"_s, u"WordNet's database folder (index.noun, data.noun, noun.exc, ...)."_s, u"folder"_s},
                       {u"dictionary"_s, u"The game's dictionary file whose words are defined."_s, u"file"_s},
                       {u"senses"_s, u"Senses kept per part of speech (3)."_s, u"count"_s, u"3"_s},
                       {u"output"_s, u"The definitions file to write."_s, u"file"_s}});
    // process ends the program itself on --help or an unknown option, so only missing options are
    // left to check below.
    parser.process(application);
    if (!parser.isSet(u"wordnet"_s) || !parser.isSet(u"dictionary"_s) || !parser.isSet(u"output"_s)) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    bool countOk = false;
    // Without --senses the value is the default "3", which passes the same check. Text that is no
    // number clears countOk.
    const int senses = parser.value(u"senses"_s).toInt(&countOk);
    if (!countOk || senses < 1) {
        std::fputs("--senses takes a positive number\n", stderr);
        return 2;
    }
    try {
        QElapsedTimer timer;
        timer.start();
        const QStringList words = DictionaryWords(ReadWholeFile(parser.value(u"dictionary"_s)));
        // The WordNet object is a temporary of this statement, so its database is released before
        // the output is written; the returned bytes are a separate array.
        const QByteArray file = DefinitionsFile(WordNet(parser.value(u"wordnet"_s)), words, senses);
        // QSaveFile writes to a temporary file and replaces the target only in commit. When a step
        // below fails, the exception destroys the object uncommitted and an existing definitions
        // file stays as it was.
        QSaveFile output(parser.value(u"output"_s));
        if (!output.open(QIODevice::WriteOnly) || output.write(file) != file.size() || !output.commit())
            throw GenerationError(u"cannot write %1: %2"_s.arg(output.fileName(), output.errorString()));
        // The first number comes from loading the finished bytes through the WordDefinitions
        // class. It can be lower than the second, since words without a meaning get no line and
        // duplicates in the dictionary are written once.
        std::fprintf(stderr, "%lld of %lld words defined, %lld bytes, in %lld ms\n", static_cast<long long>(Quibblix::Common::WordDefinitions(file).WordCount()),
                     static_cast<long long>(words.size()), static_cast<long long>(file.size()), static_cast<long long>(timer.elapsed()));
        return 0;
    } catch (const GenerationError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
