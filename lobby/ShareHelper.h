#pragma once

#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>

namespace Quibblix::Lobby {

// Hands the user to a store page or to the system's share and tells, when the user comes back,
// whether it was plausibly done: a return within a few seconds counts as given up. While the user
// is away a dimming blocker lies over the window that asked; coming back to the application or
// touching the blocker ends the flow, and exactly one of its two actions runs.
class ShareHelper : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The share component is made by the scene")
    // What a screen reader says for the blocker, which shows nothing but the dimmed window.
    Q_PROPERTY(Quibblix::I18n::TranslatedText* SpokenReturn READ SpokenReturn CONSTANT)
public:
    using Action = std::function<void()>;

    static constexpr qint64 RATE_CANCEL_MSEC = 5000;
    static constexpr qint64 SHARE_CANCEL_MSEC = 8000;
    static inline const QString PICTURE_FILE_NAME = QStringLiteral("screenshot.jpg");

    // Raises "ERROR-2679" when one exists already.
    explicit ShareHelper(Ui::FrameLoop& loop, QObject* parent = nullptr);
    ~ShareHelper() override;

    static ShareHelper* The() { return the; }

    void Rate(Ui::EscHandlerWindow* caller, const QString& appUrl, Action finished, Action cancelled);
    // A null picture shares the text alone.
    void Share(Ui::EscHandlerWindow* caller, const QString& shareText, const QString& appName, const QString& popupTitle,
               const QImage& picture, Action finished, Action cancelled);

    // The user is back: the application is active again, or the blocker was touched.
    Q_INVOKABLE void Blocker_Clicked();
    void OnApplicationActivated();
    // Escape or Back on the blocker: the user is back too.
    void Close() override { Blocker_Clicked(); }

    I18n::TranslatedText* SpokenReturn() { return &spokenReturn; }

private:
    void PutUpBlocker(Ui::EscHandlerWindow* caller, qint64 cancelAfterMsec, Action finished, Action cancelled);
    // The picture as a JPEG in the data folder; empty when it cannot be written.
    static QString WritePicture(const QImage& picture);

    static inline ShareHelper* the = nullptr;

    Action finishedAction;
    Action cancelledAction;
    QDateTime cancelDeadline;
    I18n::TranslatedText spokenReturn;
};

} // namespace Quibblix::Lobby
