#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace Quibblix::Common {

// Every per-language array (translations, pictures, dictionaries) is indexed by this value.
enum class Languages : quint8 { Magyar = 0, English = 1, Deutsch = 2, Espanol = 3 };

enum class LanguageIsoCodes : quint8 { HU = 0, EN = 1, DE = 2, ES = 3 };

enum class ClientOSs : quint8 { Unknown = 0, Windows = 1, Android = 2, IOS = 3 };

inline constexpr int LANGUAGE_COUNT = 4;

// The enumerator name, as dictionary meta lines and log lines write it ("Magyar").
QString LanguageName(Languages language);

// The ISO code name ("HU").
QString LanguageIsoCode(Languages language);

// Parses an enumerator name exactly as LanguageName writes it; none for anything else.
std::optional<Languages> ParseLanguageName(QStringView name);

// Parses an ISO code name exactly as LanguageIsoCode writes it; none for anything else.
std::optional<Languages> ParseLanguageIsoCode(QStringView code);

} // namespace Quibblix::Common
