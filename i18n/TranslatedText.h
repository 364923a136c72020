#pragma once

#include "i18n/TranslateableElement.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

namespace Quibblix::I18n {

// A text placed on a window that carries its own translations, one per language in the order of
// Languages, optionally filled with values that code supplies.
class TranslatedText : public Quibblix::I18n::TranslateableElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Translated texts belong to their window's controller")
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QStringList translationList READ TranslationList WRITE SetTranslationList NOTIFY translationListChanged)
    Q_PROPERTY(int translationCount READ TranslationCount NOTIFY translationListChanged)

public:
    static constexpr QStringView MISSING_TRANSLATION_TEXT = u"<missing>";

    explicit TranslatedText(QObject* parent = nullptr);
    explicit TranslatedText(QStringList translations, QObject* parent = nullptr);

    // Shows the text of the current language, formatted with the parameters when it has placeholders;
    // a text that the parameters cannot fill is shown as it is.
    void Refresh() override;

    const QStringList& TranslationList() const { return translationList; }
    void SetTranslationList(const QStringList& translations);
    int TranslationCount() const { return int(translationList.size()); }

    void SetStringFormatParameters(const QVariantList& values);
    const QVariantList& Parameters() const { return parameters; }

    const QString& Text() const { return text; }
    // Shows the given text as it is, until the next refresh.
    void SetText(const QString& value);

Q_SIGNALS:
    void textChanged();
    void translationListChanged();

protected:
    void BecameVisible() override { Refresh(); }

private:
    QStringList translationList;
    QVariantList parameters;
    QString text;
};

} // namespace Quibblix::I18n
