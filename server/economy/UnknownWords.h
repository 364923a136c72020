#pragma once

#include "common/Languages.h"
#include "net/wire/ErrorCodes.h"
#include "server/store/EconomyRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Quibblix::Server::Economy {

using Common::Languages;
using Common::Responses::ErrorCodes;

using Store::UnknownWord;

class UnknownWords {
public:
    static constexpr qsizetype MAX_WORDS_PER_REQUEST = 20;
    static constexpr qsizetype MIN_LENGTH = 2;
    static constexpr qsizetype MAX_LENGTH = 32;

    // The words of one request in upper case without their report mark, each once. A request with
    // no word, too many, or any word that is not letters of a sensible length is refused as a whole
    // (InvalidOperation), so nothing of it is kept.
    static ErrorCodes Parse(const QStringList& wordList, QList<UnknownWord>& words);
};

} // namespace Quibblix::Server::Economy
