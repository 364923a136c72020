/*
 * Walks through the unread news of the session's profile, one item per press of OK. Opening the
 * popup and closing it both go through the same step, which takes the next item out of the profile
 * and fills the date, text and icon from it. When no item is left, the close reports the reading
 * to the server and the popup goes away.
 */
#include "windows/news/NewsPopupWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "i18n/CompositeFormat.h"
#include "i18n/Trans.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/WordServiceAgent.h"
#include "windows/news/NewsTexts.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::News {

using I18n::Trans;
using Root::Session;

NewsPopupWindow::NewsPopupWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent), root(root), buttonOK(u"ButtonOK"_s, NewsTranslations(u"ButtonOK"_s), this)
{
    setObjectName(u"NewsPopupWindow"_s);
    Lobby::PlaceTexts(this, {{&headerText, u"HeaderText"_s}}, NewsTranslations);
    connect(&buttonOK, &Ui::ButtonElement::clicked, this, &NewsPopupWindow::Close);
    // The date is a text of the code's tables: it follows a language switch made while it shows.
    connect(&Root::ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::AfterLanguageChanged, this,
            &NewsPopupWindow::ShowDate);
}

void NewsPopupWindow::ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent)
{
    EscHandlerWindow::ShowPopup(caller, newParent);
    // The count starts afresh before the first item. With no unread news it stays 0, so the Close
    // below shuts the popup without calling the server.
    shownCount = 0;
    if (!ShowNextNews())
        Close();
}

void NewsPopupWindow::Close()
{
    root.PlayButtonAudio();
    // With three items, opening shows the first, two presses show the others, and the third press
    // falls through to the report.
    if (ShowNextNews())
        return;
    if (shownCount > 0) {
        if (Net::WordServiceAgent* agent = Net::WordServiceAgent::The())
            agent->Call<Wire::Endpoints::ReadNews>(QString(), this, nullptr, Session::ID());
    }
    shownCount = 0;
    EscHandlerWindow::Close();
}

bool NewsPopupWindow::ShowNextNews()
{
    if (!Session::UserProfile().HasUnreadNews())
        return false;
    Common::News news;
    // The edit runs on the profile itself, so the item is gone from it before it is drawn and a
    // later call gets its successor.
    Session::EditProfileQuietly([&news](Common::UserProfile& profile) { news = profile.UnreadNews->takeFirst(); });
    shownDaysOld = news.DaysOld;
    ShowDate();
    newsText.SetText(DecodedText(news.Text));
    iconSpriteAtlasSprite.SetSource(IconSource(news.SpriteName));
    root.PlayClip(POPUP_AUDIO);
    ++shownCount;
    return true;
}

void NewsPopupWindow::ShowDate()
{
    startDateText.SetText(DateText(shownDaysOld));
}

QString NewsPopupWindow::DateText(qint32 daysOld)
{
    switch (daysOld) {
    case 0: return Trans::Get(Trans::Misc::Today);
    case 1: return Trans::Get(Trans::Misc::Yesterday);
    default: {
        const QString format = Trans::Get(Trans::Misc::DaysAgoFormat);
        // For 5 the format's {0} becomes 5; if the formatting yields no value, the raw format is
        // shown.
        return I18n::CompositeFormat(format, {daysOld}).value_or(format);
    }
    }
}

QString NewsPopupWindow::DecodedText(const QString& text)
{
    // Works on a copy, since replace changes the string in place.
    return QString(text).replace(u"\\n"_s, u"\n"_s).replace(u"\\r"_s, u"\r"_s).replace(u"\\t"_s, u"\t"_s);
}

QString NewsPopupWindow::IconSource(const QString& spriteName)
{
    // The name comes from the server: only a plain name may become part of a resource path.
    static const QRegularExpression plainName(u"^[A-Za-z0-9_]+$"_s);
    const auto source = [](const QString& name) { return u":/windows/news/icons/%1.svg"_s.arg(name); };
    // The file check uses the ":/" path, while the returned address needs "qrc" in front of it.
    const bool known = plainName.match(spriteName).hasMatch() && QFile::exists(source(spriteName));
    return u"qrc"_s + source(known ? spriteName : DEFAULT_ICON);
}

} // namespace Quibblix::Windows::News
