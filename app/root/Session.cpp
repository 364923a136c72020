/*
 * Keeps the session in static state for the whole process: the id and hash as class members, the
 * profile in a function-local object, the language in Trans. The setters here and the profile
 * refresh store first and emit OnRefreshed afterwards, so listeners read the new values back,
 * while Logout and Reset emit nothing. The settings file reaches the same state through a small
 * adapter that forwards to the static methods.
 */
#include "app/root/Session.h"

#include "i18n/Trans.h"
#include "platform/DeviceInfo.h"
#include "platform/UtcClock.h"

namespace Quibblix::Root {

using Common::Languages;
using I18n::Trans;

namespace {

class SessionSettingsValues : public App::ISessionValues {
public:
    QString UserName() const override { return Session::UserName(); }
    QString PasswordHash() const override { return Session::PasswordHash(); }
    Languages Language() const override { return Session::Language(); }
    void SetUserNamePasswordHashLanguage(const QString& name, const QString& hash, Languages language) override
    {
        Session::SetUserNamePasswordHashLanguage(name, hash, language);
    }
};

} // namespace

Languages Session::Language() { return Trans::CurrentLanguage(); }

void Session::SetLanguage(Languages language)
{
    Trans::SetCurrentLanguage(language);
    Q_EMIT Events().OnRefreshed();
}

void Session::SetPasswordHash(const QString& hash)
{
    passwordHash = hash;
    Q_EMIT Events().OnRefreshed();
}

void Session::SetUserNamePasswordHashLanguage(const QString& name, const QString& hash, Languages language)
{
    // The first OnRefreshed goes out here, while the old name and hash are still in place. The
    // name is set before the hash so that the second one finds all three new values.
    SetLanguage(language);
    Profile().UserName = name;
    SetPasswordHash(hash);
}

Common::UserProfile& Session::Profile()
{
    static Common::UserProfile profile(Platform::UtcClock::Now());
    return profile;
}

void Session::RefreshFrom(const Common::Responses::LoginResponse& response)
{
    id = response.SessionID;
    passwordHash = response.PasswordHash;
    RefreshFrom(response.UserProfile);
}

void Session::RefreshFrom(const std::optional<Common::UserProfile>& profile)
{
    if (!profile)
        return;
    // Kept aside because the assignment below replaces the whole profile. With A still waiting and
    // B in the new profile, the list becomes B, A.
    const auto unshown = Profile().NewlyCompletedAchievements;
    Profile() = *profile;
    if (unshown && !unshown->isEmpty()) {
        auto& merged = Profile().NewlyCompletedAchievements;
        if (merged)
            merged->append(*unshown);
        else
            merged = unshown;
    }
    Q_EMIT Events().OnRefreshed();
}

std::optional<Common::Achievements::AchievementProgressForUI> Session::TakeNewlyCompletedAchievement()
{
    auto& waiting = Profile().NewlyCompletedAchievements;
    if (!waiting || waiting->isEmpty())
        return std::nullopt;
    // Taking the entry off the list makes the next call return the one after it.
    return waiting->takeFirst();
}

void Session::Logout()
{
    id = NO_SESSION_ID;
    Profile().Email = QStringLiteral("");
}

Languages Session::LanguageOfSystem(QLocale::Language systemLanguage)
{
    switch (systemLanguage) {
    case QLocale::German: return Languages::Deutsch;
    case QLocale::Hungarian: return Languages::Magyar;
    case QLocale::Spanish: return Languages::Espanol;
    default: return Languages::English;
    }
}

void Session::Reset()
{
    id = NO_SESSION_ID;
    Profile() = Common::UserProfile(Platform::UtcClock::Now());
    passwordHash.clear();
    lastPartyWonByMe = false;
    // Goes to Trans directly, because SetLanguage would emit OnRefreshed. A French device gets
    // English here.
    Trans::SetCurrentLanguage(LanguageOfSystem(Platform::DeviceInfo::SystemLanguage()));
}

SessionEvents& Session::Events()
{
    static SessionEvents events;
    return events;
}

App::ISessionValues& Session::SettingsValues()
{
    static SessionSettingsValues values;
    return values;
}

} // namespace Quibblix::Root
