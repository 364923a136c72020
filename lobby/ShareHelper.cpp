/*
 * Sends the user out to a link or the system's share and judges the outcome by the time away. Rate
 * and Share both store the two actions and a deadline through PutUpBlocker before they leave the
 * application. The return, by activation or by touch, ends in Blocker_Clicked, which compares the
 * clock with the deadline and runs one action. The static pointer allows one instance, so one flow
 * is pending at a time.
 */
#include "lobby/ShareHelper.h"

#include "common/Error.h"
#include "common/Log.h"
#include "platform/AppDataFolder.h"
#include "platform/ShareSheet.h"
#include "platform/UrlOpener.h"
#include "platform/UtcClock.h"

#include <QDir>
#include <QGuiApplication>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using Common::Log;

ShareHelper::ShareHelper(Ui::FrameLoop& loop, QObject* parent) : EscHandlerWindow(loop, parent)
{
    if (the)
        throw Common::Error(u"ERROR-2679"_s);
    the = this;
    setObjectName(u"ShareHelper"_s);
    spokenReturn.setObjectName(u"SpokenReturn"_s);
    spokenReturn.setParent(this);
    // Magyar, English, Deutsch, Espanol.
    spokenReturn.SetTranslationList({u"Vissza a játékba"_s, u"Back to the game"_s, u"Zurück zum Spiel"_s, u"Volver al juego"_s});
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            OnApplicationActivated();
    });
}

ShareHelper::~ShareHelper()
{
    if (the == this)
        the = nullptr;
}

void ShareHelper::Rate(Ui::EscHandlerWindow* caller, const QString& appUrl, Action finished, Action cancelled)
{
    // The blocker goes up before the link opens, since OnApplicationActivated ignores a return
    // while it is hidden.
    PutUpBlocker(caller, RATE_CANCEL_MSEC, std::move(finished), std::move(cancelled));
    Platform::UrlOpener::Open(QUrl(appUrl));
}

void ShareHelper::Share(Ui::EscHandlerWindow* caller, const QString& shareText, const QString& appName, const QString&,
                        const QImage& picture, Action finished, Action cancelled)
{
    PutUpBlocker(caller, SHARE_CANCEL_MSEC, std::move(finished), std::move(cancelled));
    QString file;
    if (picture.isNull())
        Log::Warning(u"ShareHelper.DefaultPicture == null. You won't be able to share the app via Instagram."_s);
    else
        file = WritePicture(picture);
    Platform::ShareSheet::Share({appName, appName, shareText, file});
}

QString ShareHelper::WritePicture(const QImage& picture)
{
    // Converts only when needed; a failed conversion gives a null image, which is caught next.
    const QImage rgb = picture.format() == QImage::Format_RGB888 ? picture : picture.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) {
        Log::Error(u"ShareHelper.DefaultPicture.isReadable == false. You won't be able to share it."_s);
        return {};
    }
    // The name is fixed, so each share overwrites the picture of the one before.
    const QString path = QDir(Platform::AppDataFolder::Path()).filePath(PICTURE_FILE_NAME);
    if (!rgb.save(path, "JPG", 90)) {
        Log::Error(u"ShareHelper: the picture could not be written to "_s + path);
        return {};
    }
    return path;
}

void ShareHelper::PutUpBlocker(Ui::EscHandlerWindow* caller, qint64 cancelAfterMsec, Action finished, Action cancelled)
{
    // Replaces the actions of an older flow without running either.
    finishedAction = std::move(finished);
    cancelledAction = std::move(cancelled);
    cancelDeadline = Platform::UtcClock::Now().addMSecs(cancelAfterMsec);
    // A blocker still up from an older flow gives way to this one.
    if (Visible())
        CloseSilently();
    ShowPopup(caller);
}

void ShareHelper::OnApplicationActivated()
{
    if (Visible())
        Blocker_Clicked();
}

void ShareHelper::Blocker_Clicked()
{
    if (!Visible())
        return;
    // With Rate's 5000 ms, a return after 3 seconds runs the cancelled action and one after 5
    // seconds or more the finished one.
    Action action = Platform::UtcClock::Now() < cancelDeadline ? std::move(cancelledAction) : std::move(finishedAction);
    finishedAction = nullptr;
    cancelledAction = nullptr;
    // Closes before the action runs, so the action may start a new flow without its blocker being
    // closed here.
    CloseSilently();
    if (action)
        action();
}

} // namespace Quibblix::Lobby
