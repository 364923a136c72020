#pragma once

#include "common/Languages.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>

namespace Quibblix::Root {
class ProgramGlobal;
}
namespace Quibblix::Ui {
class EscHandlerWindow;
}

namespace Quibblix::Lobby {

class ShareHelper;

// The buttons that lead out of the app: rating it in its store, sharing it with a picture of the
// screen, writing to support, the web site and the maker's store page. Rating and sharing are
// reported to the server only when the share component judges them done.
class LinksOut : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The links out are made by the scene")
public:
    // Where the links lead besides the app's store pages, which the root holds (ProgramGlobal::AppUrl...).
    static inline const QString EmailSupport = QStringLiteral("support@quibblix.example");
    static inline const QString WebUrl = QStringLiteral("https://www.quibblix.example/");
    static inline const QString DeveloperUrl = QStringLiteral("https://www.quibblix.example/games/");

    using PictureSource = std::function<QImage()>;

    // screenPicture: what is shared with the app's link, taken when the share starts.
    LinksOut(Root::ProgramGlobal& root, ShareHelper& shareHelper, PictureSource screenPicture, QObject* parent = nullptr);

    void ButtonRateApp_Clicked(Ui::EscHandlerWindow* caller);
    void ButtonShareApp_Clicked(Ui::EscHandlerWindow* caller);
    Q_INVOKABLE void ButtonEmail_Clicked();
    Q_INVOKABLE void ButtonWeb_Clicked();
    Q_INVOKABLE void ButtonDeveloper_Clicked();
    // A word's page of the free online dictionary in the current language.
    void OpenWordPage(const QString& word);

    // The prepared support e-mail, with the session's user and this device in its body.
    QString SupportEmailLink() const;
    QString ShareText() const;
    // Form escaping with blanks as "%20", as mail programs read them in a mailto link.
    static QString EscapeURL(const QString& text);
    // The word's page of the language's free online dictionary, reached through the wiki's search:
    // the game's letters lose what some titles hold (a German noun's capital, the ß the German
    // dictionary writes as SS, Spanish accents), and the search goes straight to a page whose
    // title differs only in case and lists the near titles otherwise. The word travels in lower
    // case, percent-encoded as one query value.
    static QUrl WordPageUrl(Common::Languages language, const QString& word);

private:
    Root::ProgramGlobal& root;
    ShareHelper& shareHelper;
    PictureSource screenPicture;
};

} // namespace Quibblix::Lobby
