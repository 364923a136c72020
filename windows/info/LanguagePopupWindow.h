#pragma once

#include "common/Languages.h"
#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"

#include <QQmlListProperty>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Windows::Info {

// The four interface languages, each named in itself; a choice switches the whole interface
// (and, for a logged-in user, the server's side) to it and closes the popup.
class LanguagePopupWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The language popup is made by the scene")
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    // In the order of Languages: a button's index is its language's number.
    Q_PROPERTY(QQmlListProperty<Quibblix::Ui::ButtonElement> languageButtons READ LanguageButtonList CONSTANT)
    Q_PROPERTY(int currentLanguage READ CurrentLanguage NOTIFY currentLanguageChanged)
public:
    LanguagePopupWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    void ButtonLangauge_Clicked(Common::Languages language);

    I18n::TranslatedText* HeaderText() { return &headerText; }
    const QList<Ui::ButtonElement*>& LanguageButtons() const { return languageButtons; }
    int CurrentLanguage() const;

Q_SIGNALS:
    void currentLanguageChanged();

private:
    QQmlListProperty<Ui::ButtonElement> LanguageButtonList() { return {this, &languageButtons}; }

    Root::ProgramGlobal& root;
    I18n::TranslatedText headerText;
    QList<Ui::ButtonElement*> languageButtons;
};

} // namespace Quibblix::Windows::Info
