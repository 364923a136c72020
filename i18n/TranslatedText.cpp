/*
 * Picks the translation by the number of the current language and passes the result through
 * SetText, which announces only a real change. A new list, new parameters and becoming visible
 * each lead back to Refresh.
 */
#include "i18n/TranslatedText.h"

#include "i18n/CompositeFormat.h"
#include "i18n/Trans.h"

namespace Quibblix::I18n {

TranslatedText::TranslatedText(QObject* parent) : TranslateableElement(parent) {}

TranslatedText::TranslatedText(QStringList translations, QObject* parent)
    : TranslateableElement(parent), translationList(std::move(translations))
{
    Refresh();
}

void TranslatedText::Refresh()
{
    // Without translations, a text set directly through SetText stays.
    if (translationList.isEmpty())
        return;
    const int index = static_cast<int>(Trans::CurrentLanguage());
    if (index < 0 || index >= translationList.size()) {
        SetText(MISSING_TRANSLATION_TEXT.toString());
        return;
    }
    const QString& translation = translationList[index];
    // Without parameters the placeholders stay as written, and a text without a brace needs no
    // formatting.
    if (parameters.isEmpty() || !translation.contains(u'{')) {
        SetText(translation);
        return;
    }
    SetText(CompositeFormat(translation, parameters).value_or(translation));
}

void TranslatedText::SetTranslationList(const QStringList& translations)
{
    if (translationList == translations)
        return;
    translationList = translations;
    Q_EMIT translationListChanged();
    Refresh();
}

void TranslatedText::SetStringFormatParameters(const QVariantList& values)
{
    parameters = values;
    Refresh();
}

void TranslatedText::SetText(const QString& value)
{
    if (text == value)
        return;
    text = value;
    Q_EMIT textChanged();
}

} // namespace Quibblix::I18n
