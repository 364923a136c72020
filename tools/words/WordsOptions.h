#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace Quibblix::Tools {

// What quibblix-words was asked to do.
struct WordsOptions {
    QString File;
    QStringList Check;
    QStringList SubWords;
    int Random = 0;
    int MinLength = 6;
    int MaxLength = 11;
    int MinSubWordCount = 30;
    bool Help = false;
};

// Reads the command line (without the program name); sets error and returns none on bad arguments.
std::optional<WordsOptions> ParseWordsOptions(const QStringList& arguments, const QString& dictionariesDir,
                                              QString& error);

QString WordsUsage();

} // namespace Quibblix::Tools
