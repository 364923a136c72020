#pragma once

#include "i18n/TranslatedText.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace Quibblix::Lobby {

// Names each translated text of a window after its entry in a table of placed texts, makes the
// window its parent (so that a refresh of the window's texts reaches it) and gives it the entry's
// translations.
template <class Translations>
void PlaceTexts(QObject* window, std::initializer_list<std::pair<I18n::TranslatedText*, QString>> texts, Translations translationsOf)
{
    for (const auto& [text, name] : texts) {
        text->setObjectName(name);
        text->setParent(window);
        text->SetTranslationList(translationsOf(name));
    }
}

} // namespace Quibblix::Lobby
