#pragma once

#include <QByteArray>
#include <QStringList>

namespace Quibblix::WordNetGen {

class WordNet;

// The game's definitions file (common/WordDefinitions.h) for the upper-case words of the game's
// dictionary: each word's lemmas by part of speech with their first sensesPerPart senses. A form
// whose lemma is a game word itself refers to the lemma's line, which keeps the file small.
// WordNet's licence heads the file, as it asks to go with every copy of its database.
QByteArray DefinitionsFile(const WordNet& wordNet, const QStringList& gameWords, int sensesPerPart);

// The words of a dictionary file of the game (a meta line, then KEY,count,WORD,WORD...).
QStringList DictionaryWords(const QByteArray& dictionaryFile);

} // namespace Quibblix::WordNetGen
