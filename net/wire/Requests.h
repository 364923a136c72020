/*
 * Defines the bodies the client sends, as plain structs paired with WireTable specializations that
 * tie their members to short JSON keys. A caller fills a struct through its constructor, and the
 * table then says which member belongs to which key. A key has meaning only inside its own table:
 * N is the user name for login and registration but the new password in a user update. A member
 * added to a struct needs a table entry too, or the table does not know it.
 */
#pragma once

#include "common/Languages.h"
#include "common/UserSymbolInfo.h"
#include "net/wire/CommonWireTables.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Quibblix::Common::Requests {

// Each request is built by one constructor taking its members in written order; the default
// constructor gives the empty record a body is read into.

struct LoginRequest {
    // Declaring the other constructor suppresses the implicit default one, so it is requested
    // here; the initializers below then give language and system defined values.
    LoginRequest() = default;
    // Exactly one of password and password hash must be non-empty (null and "" both count as
    // empty), otherwise "ERROR-3890". The other is kept as given: null is omitted, "" is sent.
    LoginRequest(QString userName, QString password, QString passwordHash, Languages language, ClientOSs clientOS,
                 QString clientVersion);

    QString UserName;
    // Declared before Password, while the constructor takes the password first. Both are QString,
    // so swapped arguments still compile.
    QString PasswordHash;
    QString Password;
    Languages Language = Languages::Magyar;
    ClientOSs ClientOS = ClientOSs::Unknown;
    QString ClientVersion;
};

struct RegisterUserRequest {
    RegisterUserRequest() = default;
    RegisterUserRequest(QString userName, QString password, QString email, Languages language, ClientOSs clientOS,
                        QString clientVersion, QString iAmNotRobotSolution);

    QString UserName;
    QString Password;
    QString Email;
    Languages Language = Languages::Magyar;
    ClientOSs ClientOS = ClientOSs::Unknown;
    QString ClientVersion;
    QString IAmNotRobotSolution;
};

struct ResetPasswordRequest {
    ResetPasswordRequest() = default;
    ResetPasswordRequest(QString email, Languages language, QString iAmNotRobotSolution);

    QString Email;
    Languages Language = Languages::Magyar;
    QString IAmNotRobotSolution;
};

struct UpdateUserRequest {
    UpdateUserRequest() = default;
    UpdateUserRequest(QString userName, QString email, bool clearEmail, std::optional<Common::UserSymbolInfo> userSymbolInfo,
                      QString oldPassword, QString newPassword);

    QString UserName;
    QString Email;
    bool ClearEmail = false;
    // The Common:: prefix is needed because the member has the same name as its type. An unset
    // value stays distinct from a symbol that is present.
    std::optional<Common::UserSymbolInfo> UserSymbolInfo;
    QString OldPassword;
    QString NewPassword;
};

struct UnknownWordsRequest {
    UnknownWordsRequest() = default;
    UnknownWordsRequest(Languages language, std::optional<QStringList> wordList);

    Languages Language = Languages::Magyar;
    // None and an empty list are different values, so the caller must pass the one it means.
    std::optional<QStringList> WordList;
};

struct AddFoundWordRequest {
    AddFoundWordRequest() = default;
    // Explicit, so that a bare QString does not turn into a request by itself.
    explicit AddFoundWordRequest(QString foundWord);

    QString FoundWord;
};

} // namespace Quibblix::Common::Requests

namespace Quibblix::Wire {

// Both credentials are left out when default, so a login built with a password and a null hash
// carries P and no H; one built with a hash and a null password carries H and no P.
template <>
struct WireTable<Common::Requests::LoginRequest> {
    using R = Common::Requests::LoginRequest;
    using Base = void;
    static constexpr auto Members = std::tuple{
        Member("N", &R::UserName, 1),
        Member("H", &R::PasswordHash, 2, Presence::OmittedWhenDefault),
        Member("P", &R::Password, 2, Presence::OmittedWhenDefault),
        Member("L", &R::Language, 3),
        Member("O", &R::ClientOS, 4),
        Member("V", &R::ClientVersion, 5),
    };
};

template <>
struct WireTable<Common::Requests::RegisterUserRequest> {
    using R = Common::Requests::RegisterUserRequest;
    using Base = void;
    static constexpr auto Members = std::tuple{
        Member("N", &R::UserName, 1),
        Member("P", &R::Password, 2),
        Member("M", &R::Email, 3, Presence::OmittedWhenDefault),
        Member("L", &R::Language, 4),
        Member("O", &R::ClientOS, 5),
        Member("V", &R::ClientVersion, 6),
        Member("I", &R::IAmNotRobotSolution, 7),
    };
};

template <>
struct WireTable<Common::Requests::ResetPasswordRequest> {
    using R = Common::Requests::ResetPasswordRequest;
    using Base = void;
    static constexpr auto Members = std::tuple{
        Member("M", &R::Email, 1),
        Member("L", &R::Language, 2),
        Member("I", &R::IAmNotRobotSolution, 3),
    };
};

// U is the user name here, because N holds the new password. O is the old password, while the
// login and registration tables use O for the client's system. A null new password is left out;
// the old one has no such mark.
template <>
struct WireTable<Common::Requests::UpdateUserRequest> {
    using R = Common::Requests::UpdateUserRequest;
    using Base = void;
    static constexpr auto Members = std::tuple{
        Member("U", &R::UserName, 1),
        Member("M", &R::Email, 2),
        Member("C", &R::ClearEmail, 3),
        Member("S", &R::UserSymbolInfo, 4),
        Member("O", &R::OldPassword, 5),
        Member("N", &R::NewPassword, 6, Presence::OmittedWhenDefault),
    };
};

template <>
struct WireTable<Common::Requests::UnknownWordsRequest> {
    using R = Common::Requests::UnknownWordsRequest;
    using Base = void;
    static constexpr auto Members = std::tuple{
        Member("L", &R::Language, 1),
        Member("W", &R::WordList, 2),
    };
};

template <>
struct WireTable<Common::Requests::AddFoundWordRequest> {
    using R = Common::Requests::AddFoundWordRequest;
    using Base = void;
    static constexpr auto Members = std::tuple{Member("W", &R::FoundWord, 1)};
};

} // namespace Quibblix::Wire
