/*
 * Converts languages to names and ISO codes and back through two tables indexed by the enum value,
 * so both tables must keep the order of the enum.
 */
#include "common/Languages.h"

#include <array>

namespace Quibblix::Common {

namespace {

constexpr std::array<const char16_t*, LANGUAGE_COUNT> names = {u"Magyar", u"English", u"Deutsch", u"Espanol"};
constexpr std::array<const char16_t*, LANGUAGE_COUNT> isoCodes = {u"HU", u"EN", u"DE", u"ES"};

// The comparison is exact and case-sensitive, so "hu" does not find "HU".
std::optional<Languages> Find(const std::array<const char16_t*, LANGUAGE_COUNT>& table, QStringView text)
{
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        if (text == QStringView(table[i]))
            return static_cast<Languages>(i);
    }
    return std::nullopt;
}

} // namespace

// at() throws std::out_of_range for a language value of 4 or more.
QString LanguageName(Languages language) { return QString::fromUtf16(names.at(static_cast<int>(language))); }

QString LanguageIsoCode(Languages language) { return QString::fromUtf16(isoCodes.at(static_cast<int>(language))); }

std::optional<Languages> ParseLanguageName(QStringView name) { return Find(names, name); }

std::optional<Languages> ParseLanguageIsoCode(QStringView code) { return Find(isoCodes, code); }

} // namespace Quibblix::Common
