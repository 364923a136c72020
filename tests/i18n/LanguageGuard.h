#pragma once

#include "i18n/Trans.h"

// Sets the interface language for one test and puts the previous one back afterwards.
class LanguageGuard {
public:
    explicit LanguageGuard(Quibblix::Common::Languages language) : previous(Quibblix::I18n::Trans::CurrentLanguage())
    {
        Quibblix::I18n::Trans::SetCurrentLanguage(language);
    }
    ~LanguageGuard() { Quibblix::I18n::Trans::SetCurrentLanguage(previous); }

    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;

private:
    Quibblix::Common::Languages previous;
};
