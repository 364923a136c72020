#pragma once

#include "common/Languages.h"

#include <QString>

namespace Quibblix::App {

// What the settings file keeps of the session: read when saving, handed over in one call when
// loading. The session implements it; a null password hash means none is stored.
class ISessionValues {
public:
    virtual ~ISessionValues() = default;
    virtual QString UserName() const = 0;
    virtual QString PasswordHash() const = 0;
    virtual Common::Languages Language() const = 0;
    virtual void SetUserNamePasswordHashLanguage(const QString& userName, const QString& passwordHash,
                                                 Common::Languages language) = 0;
};

// Holds the values until the session takes them over; starts in the device's language.
class SessionValues : public ISessionValues {
public:
    SessionValues();

    QString UserName() const override { return userName; }
    QString PasswordHash() const override { return passwordHash; }
    Common::Languages Language() const override { return language; }
    void SetUserNamePasswordHashLanguage(const QString& newUserName, const QString& newPasswordHash,
                                         Common::Languages newLanguage) override;

    // The device's language as the game knows it: German, Hungarian and Spanish, else English.
    static Common::Languages SystemLanguage();

private:
    QString userName;
    QString passwordHash;
    Common::Languages language;
};

} // namespace Quibblix::App
