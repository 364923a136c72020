/*
 * Reads a language's packaged word list and splits it into the words of a new collection.
 */
#include "app/root/NastyWordCollection.h"

#include "app/root/PackagedResources.h"
#include "common/Error.h"


using namespace Qt::StringLiterals;

namespace Quibblix::Root {

NastyWordCollection NastyWordCollection::LoadFromResourceAsset(Common::Languages language)
{
    NastyWordCollection collection(language);
    const std::optional<QString> text = PackagedResources::ReadText(PackagedResources::NastyWordListName(language));
    if (!text)
        throw Common::Error(u"ERROR-1203"_s);
    collection.AppendFromText(*text);
    return collection;
}

void NastyWordCollection::AppendFromText(const QString& text)
{
    qsizetype start = 0;
    // Runs one step past the end so that a last word without a separator is still added. In "ab
    // cd" the second blank finds i equal to start and adds nothing.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !SEPARATORS.contains(text[i]))
            continue;
        if (i > start)
            Words.append(text.mid(start, i - start));
        start = i + 1;
    }
}

} // namespace Quibblix::Root
