#pragma once

#include "i18n/TranslatedText.h"
#include "net/wire/News.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/ImageElement.h"
#include "ui/elements/TextElement.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Windows::News {

// The popup over the main menu that shows the profile's unread news one after another, each
// taken out of the profile as it is shown; the server hears that they were read once the last one
// is closed. The news text is the server's: the view shows it as plain text, never as markup.
class NewsPopupWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The news popup is made by the scene")
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ImageElement* IconSpriteAtlasSprite READ IconSpriteAtlasSprite CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* StartDateText READ StartDateText CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* NewsText READ NewsText CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonOK READ ButtonOK CONSTANT)
public:
    static inline const QString DEFAULT_ICON = QStringLiteral("info");
    static inline const QString POPUP_AUDIO = QStringLiteral("NewsPopupAudio");

    NewsPopupWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    using EscHandlerWindow::ShowPopup;
    void ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;
    // The OK button and Escape: the next news item, or, after the last one, the popup closes.
    Q_INVOKABLE void Close() override;

    // "today", "yesterday" or "{0} days ago" in the current language.
    static QString DateText(qint32 daysOld);
    // The server's escapes for line breaks and tabs turned into the characters.
    static QString DecodedText(const QString& text);
    // The picture of an icon name: one of the news icons, "info" for an empty or unknown name.
    static QString IconSource(const QString& spriteName);

    I18n::TranslatedText* HeaderText() { return &headerText; }
    Ui::ImageElement* IconSpriteAtlasSprite() { return &iconSpriteAtlasSprite; }
    Ui::TextElement* StartDateText() { return &startDateText; }
    Ui::TextElement* NewsText() { return &newsText; }
    Ui::ButtonElement* ButtonOK() { return &buttonOK; }

private:
    // Shows the first unread item and takes it out of the profile; false when there is none.
    bool ShowNextNews();
    void ShowDate();

    Root::ProgramGlobal& root;
    I18n::TranslatedText headerText;
    Ui::ImageElement iconSpriteAtlasSprite{QStringLiteral("IconSpriteAtlasSprite"), this};
    Ui::TextElement startDateText{QStringLiteral("StartDateText"), this};
    Ui::TextElement newsText{QStringLiteral("NewsText"), this};
    Ui::ButtonElement buttonOK;
    qint32 shownDaysOld = 0;
    // Items shown since the popup opened: only news the user saw is reported read.
    int shownCount = 0;
};

} // namespace Quibblix::Windows::News
