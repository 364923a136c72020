/*
 * Answers word queries by forwarding to whichever dictionary is set; Contains and GetSubWordsOf
 * check IsReady first and fall back to false or an empty list.
 */
#include "game/CurrentAnagramDictionary.h"

#include "common/Error.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

bool CurrentAnagramDictionary::IsReady() const
{
    return dictionary != nullptr && !dictionary->IsBusy() && !dictionary->LoadFailed();
}

bool CurrentAnagramDictionary::Contains(const QString& word) const
{
    return IsReady() && dictionary->Contains(word);
}

QStringList CurrentAnagramDictionary::GetSubWordsOf(const QString& letters) const
{
    return IsReady() ? dictionary->GetSubWordsOf(letters) : QStringList();
}

QString CurrentAnagramDictionary::GetRandomWord(int minLength, int maxLength, int minSubWordCount) const
{
    // A random word has no neutral fallback like an empty list, so having no dictionary raises
    // instead.
    if (dictionary == nullptr)
        throw Common::Error(u"ERROR-6249"_s);
    return dictionary->GetRandomWord(minLength, maxLength, minSubWordCount);
}

} // namespace Quibblix::Game
