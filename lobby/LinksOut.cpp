/*
 * Takes the user out of the app: to the store page, the share dialog, a prepared support mail, web
 * pages and a word's dictionary page. Rating and sharing go through the share helper, which is
 * given a callback that reports to the server and refreshes the session's profile from the answer.
 * The other links are built as URLs and handed to the opener. User data and words are
 * percent-encoded before they enter a URL.
 */
#include "lobby/LinksOut.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Log.h"
#include "i18n/CompositeFormat.h"
#include "i18n/Trans.h"
#include "lobby/ShareHelper.h"
#include "net/agent/WordServiceAgent.h"
#include "platform/DeviceInfo.h"
#include "platform/UrlOpener.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using I18n::Trans;
using Platform::DeviceInfo;
using Root::Session;
namespace Endpoints = Wire::Endpoints;

namespace {

// When the arguments cannot be put into the format, the bare format is returned, so the user sees
// its marks rather than no text.
QString Formatted(I18n::TransKey key, const QVariantList& arguments)
{
    const QString format = Trans::Get(key);
    return I18n::CompositeFormat(format, arguments).value_or(format);
}

// The server counts the rating or the share and sends the profile that says so.
template <class E>
void ReportToServer(Ui::EscHandlerWindow* caller)
{
    // The report is best effort: without an agent, or with a failed answer, the profile stays as
    // it was and the user is told nothing.
    if (Net::WordServiceAgent* agent = Net::WordServiceAgent::The())
        agent->Call<E>(QString(), caller, [](const Common::Responses::UserProfileResponse* response) {
            if (response && response->ErrorCode == Common::Responses::ErrorCodes::OK)
                Session::RefreshFrom(response->UserProfile);
        }, Session::ID());
}

} // namespace

LinksOut::LinksOut(Root::ProgramGlobal& root, ShareHelper& shareHelper, PictureSource screenPicture, QObject* parent)
    : QObject(parent), root(root), shareHelper(shareHelper), screenPicture(std::move(screenPicture))
{
    setObjectName(u"LinksOut"_s);
}

void LinksOut::ButtonRateApp_Clicked(Ui::EscHandlerWindow* caller)
{
    root.PlayButtonAudio();
    // The settings are written before the user leaves the app, which may not come back. When they
    // cannot be written the store page does not open either: the user sees that something failed.
    try {
        App::Settings::The().Save();
    } catch (const std::exception& error) {
        Common::Log::Error(u"The settings could not be saved before rating: %1"_s.arg(QString::fromUtf8(error.what())));
        return;
    }
    shareHelper.Rate(caller, root.AppUrlCurrent(), [caller] { ReportToServer<Endpoints::PressedRateApp>(caller); }, nullptr);
}

QString LinksOut::ShareText() const
{
    // The store of the user's own platform comes before the other one, so the argument order
    // differs between the two formats.
    if (root.IsAndroid())
        return Formatted(Trans::Misc::ShareTextFormatAndroid, {root.AppName(), Root::ProgramGlobal::AppUrlAndroid, Root::ProgramGlobal::AppUrlIOS});
    if (root.IsIOS())
        return Formatted(Trans::Misc::ShareTextFormatIOS, {root.AppName(), Root::ProgramGlobal::AppUrlIOS, Root::ProgramGlobal::AppUrlAndroid});
    return Root::ProgramGlobal::AppUrlOther;
}

void LinksOut::ButtonShareApp_Clicked(Ui::EscHandlerWindow* caller)
{
    root.PlayButtonAudio();
    // Calling an empty std::function throws, so without a picture source a null image is passed
    // on.
    const QImage picture = screenPicture ? screenPicture() : QImage();
    shareHelper.Share(caller, ShareText(), root.AppName(), Trans::Get(Trans::Misc::SharePopupTitle), picture,
                      [caller] { ReportToServer<Endpoints::PressedShareApp>(caller); }, nullptr);
}

// "[A b]" becomes "%5BA%20b%5D". An "&" becomes "%26" and so cannot start another field of the
// mail link.
QString LinksOut::EscapeURL(const QString& text)
{
    // Unreserved characters stay, everything else is percent-encoded; a form would write a blank
    // as "+", which mail programs show as it stands.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString LinksOut::SupportEmailLink() const
{
    const QString subject = EscapeURL(u"[%1]"_s.arg(root.AppName()));
    const QString body = EscapeURL(Formatted(Trans::Misc::BugReportEmailBodyFormat,
                                             {Session::UserName(), DeviceInfo::AppVersion(), DeviceInfo::DeviceModel(),
                                              DeviceInfo::OperatingSystem()}));
    // The three values are filled in by one call on purpose: with one arg after another, the "%2C"
    // of an escaped comma in the subject would be taken for the mark %2.
    return u"mailto:%1?subject=%2&body=%3"_s.arg(EmailSupport, subject, body);
}

void LinksOut::ButtonEmail_Clicked()
{
    root.PlayButtonAudio();
    const QString link = SupportEmailLink();
    Common::Log::Debug(link);
    Platform::UrlOpener::Open(QUrl(link, QUrl::StrictMode));
}

void LinksOut::ButtonWeb_Clicked()
{
    root.PlayButtonAudio();
    Platform::UrlOpener::Open(QUrl(WebUrl));
}

// For German and "GRÜN" the query ends in "search=gr%C3%BCn". The parts are already encoded, hence
// fromEncoded.
QUrl LinksOut::WordPageUrl(Common::Languages language, const QString& word)
{
    const QByteArray wiki = Common::LanguageIsoCode(language).toLower().toLatin1();
    return QUrl::fromEncoded("https://" + wiki + ".wiktionary.org/w/index.php?search=" +
                                 QUrl::toPercentEncoding(word.toLower()),
                             QUrl::StrictMode);
}

void LinksOut::OpenWordPage(const QString& word)
{
    root.PlayButtonAudio();
    Platform::UrlOpener::Open(WordPageUrl(Trans::CurrentLanguage(), word));
}

void LinksOut::ButtonDeveloper_Clicked()
{
    root.PlayButtonAudio();
    Platform::UrlOpener::Open(QUrl(DeveloperUrl));
}

} // namespace Quibblix::Lobby
