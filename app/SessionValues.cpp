/*
 * Gives the held session values their first language from the system locale, and later replaces
 * all three values in one call.
 */
#include "app/ISessionValues.h"

#include <QLocale>

namespace Quibblix::App {

using Common::Languages;

SessionValues::SessionValues() : language(SystemLanguage()) {}

void SessionValues::SetUserNamePasswordHashLanguage(const QString& newUserName, const QString& newPasswordHash,
                                                    Languages newLanguage)
{
    language = newLanguage;
    userName = newUserName;
    passwordHash = newPasswordHash;
}

Languages SessionValues::SystemLanguage()
{
    // Only the language part of the locale counts, so de_DE and de_AT both give Deutsch.
    switch (QLocale::system().language()) {
    case QLocale::German: return Languages::Deutsch;
    case QLocale::Hungarian: return Languages::Magyar;
    case QLocale::Spanish: return Languages::Espanol;
    default: return Languages::English;
    }
}

} // namespace Quibblix::App
