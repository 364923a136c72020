#pragma once

#include "common/Languages.h"
#include "i18n/TransKeys.h"

#include <array>
#include <span>

namespace Quibblix::I18n::TransTexts {

using LanguageTexts = std::array<const char16_t*, Common::LANGUAGE_COUNT>;

struct KeyedText {
    TransKey Key;
    LanguageTexts Texts;
};

struct OrdinalSuffix {
    int LastDigit;
    LanguageTexts Suffixes;
};

// Every text in the order of Languages: Magyar, English, Deutsch, Espanol.
std::span<const KeyedText> Keyed();
std::span<const LanguageTexts> AchievementLevels();
std::span<const OrdinalSuffix> OrdinalSuffixes();

} // namespace Quibblix::I18n::TransTexts
