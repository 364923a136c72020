/*
 * Looks a text up by name from the front of the table, so the first of equal names wins.
 */
#include "i18n/PlacedTexts.h"

#include <algorithm>

namespace Quibblix::I18n {

QStringList TranslationsOf(const std::vector<PlacedText>& table, const QString& name)
{
    const auto found = std::find_if(table.begin(), table.end(), [&](const PlacedText& text) { return text.Name == name; });
    return found == table.end() ? QStringList() : found->Translations;
}

} // namespace Quibblix::I18n
