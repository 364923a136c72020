/*
 * Fills the table of texts in the constructor, so that Get needs only a range check and an index
 * offset by MIN_CACHED.
 */
#include "app/root/NumberStringCache.h"

namespace Quibblix::Root {

NumberStringCache::NumberStringCache()
{
    for (int number = MIN_CACHED; number <= MAX_CACHED; ++number)
        texts[number - MIN_CACHED] = QString::number(number);
}

QString NumberStringCache::Get(int number) const
{
    if (number < MIN_CACHED || number > MAX_CACHED)
        return QString::number(number);
    return texts[number - MIN_CACHED];
}

} // namespace Quibblix::Root
