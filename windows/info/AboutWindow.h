#pragma once

#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"

#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Windows::Info {

// The app's name and the rules of the game. Achievements the profile reports as newly completed
// while it is open pop up over it.
class AboutWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The about window is made by the scene")
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextAppName READ TextAppName CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextVersion READ TextVersion CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HowToPlayHeader READ HowToPlayHeader CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextHowToPlay READ TextHowToPlay CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonBack READ ButtonBack CONSTANT)
public:
    AboutWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    // The popup of newly completed achievements; null until that window exists.
    QPointer<Ui::EscHandlerWindow> NewlyCompletedAchievementsPopupWindow;

    using EscHandlerWindow::ShowPopup;
    void ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;

    I18n::TranslatedText* TextAppName() { return &textAppName; }
    I18n::TranslatedText* TextVersion() { return &textVersion; }
    I18n::TranslatedText* HowToPlayHeader() { return &howToPlayHeader; }
    I18n::TranslatedText* TextHowToPlay() { return &textHowToPlay; }
    Ui::ButtonElement* ButtonBack() { return &buttonBack; }

private:
    void OnSessionRefreshed();

    Root::ProgramGlobal& root;
    I18n::TranslatedText textAppName;
    I18n::TranslatedText textVersion;
    I18n::TranslatedText howToPlayHeader;
    I18n::TranslatedText textHowToPlay;
    Ui::ButtonElement buttonBack;
};

} // namespace Quibblix::Windows::Info
