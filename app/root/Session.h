#pragma once

#include "app/ISessionValues.h"
#include "common/Languages.h"
#include "net/wire/Responses.h"
#include "net/wire/UserProfile.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <functional>

namespace Quibblix::Root {

// Raised when the user name, the password hash or the language of the session changed.
class SessionEvents : public QObject {
    Q_OBJECT
public:
    Q_SIGNAL void OnRefreshed();
};

// Who the user is towards the server, for the whole process. The language is the interface
// language of the translation tables: setting it switches them.
class Session {
public:
    static inline const QString NO_SESSION_ID = QStringLiteral("NOSESSIONID");

    static QString ID() { return id; }
    static void SetID(const QString& value) { id = value; }
    static bool IsLoggedIn() { return id != NO_SESSION_ID; }

    static Common::Languages Language();
    // Raises OnRefreshed.
    static void SetLanguage(Common::Languages language);

    // The user's profile as the server last sent it; at first a default one.
    static const Common::UserProfile& UserProfile() { return Profile(); }
    static QString UserName() { return Profile().UserName; }
    static QString PasswordHash() { return passwordHash; }
    // Raises OnRefreshed.
    static void SetPasswordHash(const QString& hash);
    // For the settings file: raises OnRefreshed once for the language and once for the hash.
    static void SetUserNamePasswordHashLanguage(const QString& name, const QString& hash, Common::Languages language);

    // A login's or registration's answer: its session id and password hash, then its profile.
    static void RefreshFrom(const Common::Responses::LoginResponse& response);
    // The server's newer profile. Achievements reported as newly completed and not shown yet stay
    // with it, after its own; none changes nothing. Raises OnRefreshed.
    static void RefreshFrom(const std::optional<Common::UserProfile>& profile);
    // A change the server took, made to the profile in place: the windows that show the profile
    // take it when they are shown again, so nothing is raised.
    static void ChangeProfile(const std::function<void(Common::UserProfile&)>& change) { change(Profile()); }
    // Forgets the session id and the e-mail address; the profile stays for the login window.
    static void Logout();

    // Whether the user was among the winners of the party last left.
    static bool LastPartyWonByMe() { return lastPartyWonByMe; }
    static void SetLastPartyWonByMe(bool won) { lastPartyWonByMe = won; }

    // German, Hungarian and Spanish devices play in their language, every other in English.
    static Common::Languages LanguageOfSystem(QLocale::Language systemLanguage);
    // Back to the state of a fresh process on this device.
    static void Reset();

    static SessionEvents& Events();
    // The session as the settings file reads and writes it.
    static App::ISessionValues& SettingsValues();

private:
    static Common::UserProfile& Profile();

    static inline QString id = NO_SESSION_ID;
    static inline QString passwordHash;
    static inline bool lastPartyWonByMe = false;
};

} // namespace Quibblix::Root
