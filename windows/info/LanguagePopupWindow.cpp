#include "windows/info/LanguagePopupWindow.h"

#include "app/root/ProgramGlobal.h"
#include "i18n/CurrentLanguageNotifier.h"
#include "i18n/Trans.h"
#include "lobby/PlaceTexts.h"
#include "windows/info/InfoWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Info {

using Common::Languages;
using I18n::Trans;
using I18n::TransTables;

LanguagePopupWindow::LanguagePopupWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent), root(root)
{
    setObjectName(u"LanguagePopupWindow"_s);
    Lobby::PlaceTexts(this, {{&headerText, u"LanguageHeaderText"_s}}, InfoWindowTranslations);
    for (const Languages language : Trans::AllLanguages) {
        // A language is named in itself, whatever the interface's language.
        const QString name = TransTables::Filled().Get(Trans::Misc::LanguageName, language);
        auto* button = new Ui::ButtonElement(u"ButtonLanguage_"_s + Common::LanguageIsoCode(language), QStringList(Common::LANGUAGE_COUNT, name), this);
        connect(button, &Ui::ButtonElement::clicked, this, [this, language] { ButtonLangauge_Clicked(language); });
        languageButtons.append(button);
    }
    connect(&Trans::Notifier(), &I18n::CurrentLanguageNotifier::currentLanguageChanged, this,
            &LanguagePopupWindow::currentLanguageChanged);
}

void LanguagePopupWindow::ButtonLangauge_Clicked(Languages language)
{
    // Closed first, so that the window under it is on top again when the switch refreshes it: a
    // popup that window opens then (the news, say) stacks over it, not under this one. Errors of
    // the server's side are that window's.
    Ui::EscHandlerWindow* opener = Parent();
    Close();
    root.ChangeLanguage(opener, language, true);
}

int LanguagePopupWindow::CurrentLanguage() const { return int(Trans::CurrentLanguage()); }

} // namespace Quibblix::Windows::Info
