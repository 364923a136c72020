#include "game/CurrentAnagramDictionary.h"

#include "common/Error.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

bool CurrentAnagramDictionary::Contains(const QString& word) const
{
    return dictionary != nullptr && dictionary->Contains(word);
}

QStringList CurrentAnagramDictionary::GetSubWordsOf(const QString& letters) const
{
    return dictionary == nullptr ? QStringList() : dictionary->GetSubWordsOf(letters);
}

QString CurrentAnagramDictionary::GetRandomWord(int minLength, int maxLength, int minSubWordCount) const
{
    if (dictionary == nullptr)
        throw Common::Error(u"ERROR-6249"_s);
    return dictionary->GetRandomWord(minLength, maxLength, minSubWordCount);
}

} // namespace Quibblix::Game
