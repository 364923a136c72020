/*
 * Defines the records that answers are read into and the WireTable specializations that tie their
 * members to JSON keys. A table covers just the members its own struct adds, and its Base alias
 * leads on to the parent's table, so Base must name the struct's real C++ parent. Keys may repeat
 * between unrelated records but must stay distinct along one chain of bases, where E is already
 * taken. Yes/no values that come as integers are read through small accessors, and optional
 * members keep none apart from an empty value.
 */
#pragma once

// The server's answers. Each one starts with `E` from its base and adds the members of its table;
// a record read from a body starts out empty, so every member the body lacks is zero or none.

#include "net/wire/AllFoundWordsResponse.h"
#include "net/wire/BaseServerResponse.h"
#include "net/wire/UserProfile.h"

#include <QDateTime>
#include <QString>

namespace Quibblix::Common::Responses {

// Mixes units: the poll times are in milliseconds, the button's wait in seconds and the statistics
// interval in minutes, so convert before comparing them or handing them to a timer.
struct ServerInfoResponse : BaseServerResponse {
    // The server's clock when it answered.
    QDateTime ServerTimeUTC;
    // The oldest client version the server accepts, and the newest one there is.
    QString ClientVersionMinimum;
    QString ClientVersionLatest;
    qint32 RecommendedPartyPollTimeMilisec = 0;
    qint32 MaxPartyPollTimeMilisec = 0;
    float ContinueButtonDecreaseWaitTimeSec = 0;
    qint32 MaxHintsToUseUpForMostConsecutivePartyDayAchievement = 0;
    qint32 StatisticsSendFrequencyMinutes = 0;
    // Parties online, users online and users registered for the request's language.
    qint32 LanguagePartyOnlineCount = 0;
    qint32 LanguageUserOnlineCount = 0;
    qint32 LanguageUserRegisteredCount = 0;
};

struct IAmNotRobotPuzzleResponse : BaseServerResponse {
    // A JPEG picture in standard Base64.
    QString JpgFileBase64;
    // Seconds for which the puzzle stays valid.
    qint32 TimeoutSec = 0;
};

struct AchievementWordListResponse : BaseServerResponse {
    // The mask below has one bit per word, so as a qint64 it covers at most 64 words, and a set
    // top bit makes the number negative.
    QString WordList;
    // One bit per word of WordList.
    qint64 WordListBits = 0;
};

struct PollPartyResponse : BaseServerResponse {
    // None when the party has not changed since the poll's change counter.
    std::optional<Common::Party> Party;
};

// Inherits the optional party, so code that handles a poll answer can take a join answer as well.
struct JoinPartyResponse : PollPartyResponse {
    QDateTime ServerTimeUTC;
};

// Third level of the chain: the error code comes through BaseServerResponse, the party from the
// poll answer and the clock from the join answer.
struct JoinPartyFriendResponse : JoinPartyResponse {
    qint32 ExpectedPartyTimeLeftSec = 0;
};

struct AddFoundWordResponse : BaseServerResponse {
    // Comes as a number rather than a bool; the accessor below takes 1, 2 or -1 alike as true and
    // 0 as false.
    qint32 flag = 0;
    std::optional<Common::Party> Party;

    bool WordWasFoundInFoundWordGroupAchievement() const { return flag != 0; }
};

struct UserProfileResponse : BaseServerResponse {
    UserProfileResponse() = default;
    explicit UserProfileResponse(Common::UserProfile profile) : UserProfile(std::move(profile))
    {
        // Assigned in the body because an inherited member cannot stand in this struct's
        // initializer list. A response built from a profile thus reports success without the
        // caller setting it.
        ErrorCode = ErrorCodes::OK;
    }

    // The Common:: prefix reaches the type, since inside the struct the plain name means this
    // member.
    std::optional<Common::UserProfile> UserProfile;
};

struct ChangeLanguageResponse : BaseServerResponse {
    qint32 LanguagePartyOnlineCount = 0;
    qint32 LanguageUserOnlineCount = 0;
    qint32 LanguageUserRegisteredCount = 0;
    std::optional<Common::UserProfile> UserProfile;
};

struct LoginResponse : BaseServerResponse {
    QString SessionID;
    // The stored form of the password, kept by the client for later logins.
    QString PasswordHash;
    std::optional<Common::UserProfile> UserProfile;
};

struct LeaderboardResponse : BaseServerResponse {
    // Days the leaderboard covers.
    qint32 LastNDays = 0;
    // None differs from a list with no entries; test the optional before using the list.
    std::optional<QList<TopUser>> Leaderboard;
    // An extra entry shown after the list.
    std::optional<TopUser> PlusOneItem;
};

struct LuckyWheelResponse : BaseServerResponse {
    std::optional<QList<LuckItem>> Items;
    // Seconds until the wheel offers new items.
    qint32 NextGenerationTimeLeftSec = 0;
    // Non-zero means true, as with the flag of AddFoundWordResponse; read it through MustWait.
    qint32 mustWait = 0;

    bool MustWait() const { return mustWait != 0; }
};

struct PartyInfoListResponse : BaseServerResponse {
    // Identifies the list's content: a non-zero hash equal to the one the client sent means unchanged.
    qint32 Hash = 0;
    // None is not the same as an empty list: compare the hash before taking a missing list to mean
    // that there are no parties.
    std::optional<QList<PartyInfo>> PartyInfoList;
    // The server left parties out.
    bool PartyInfoListIsTruncated = false;
};

struct AchievementProgressesResponse : BaseServerResponse {
    std::optional<QList<Achievements::AchievementProgressForUI>> List;
};

} // namespace Quibblix::Common::Responses

namespace Quibblix::Wire {

// An unset party is left out altogether, and a body without P reads back as none.
template <>
struct WireTable<Common::Responses::PollPartyResponse> {
    using R = Common::Responses::PollPartyResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{Member("P", &R::Party, 1, Presence::OmittedWhenDefault)};
};

// Base is the poll answer, not the root, which keeps P part of a join answer; naming
// BaseServerResponse here would lose the party.
template <>
struct WireTable<Common::Responses::JoinPartyResponse> {
    using R = Common::Responses::JoinPartyResponse;
    using Base = Common::Responses::PollPartyResponse;
    static constexpr auto Members = std::tuple{Member("T", &R::ServerTimeUTC, 1)};
};

// T is already the clock in the parent's table, so the time left has the longer key ETA; reusing T
// would give one key two meanings in the same body.
template <>
struct WireTable<Common::Responses::JoinPartyFriendResponse> {
    using R = Common::Responses::JoinPartyFriendResponse;
    using Base = Common::Responses::JoinPartyResponse;
    static constexpr auto Members = std::tuple{Member("ETA", &R::ExpectedPartyTimeLeftSec, 2)};
};

template <>
struct WireTable<Common::Responses::AddFoundWordResponse> {
    using R = Common::Responses::AddFoundWordResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{
        Member("F", &R::flag, 1),
        Member("P", &R::Party, 2, Presence::OmittedWhenDefault),
    };
};

template <>
struct WireTable<Common::Responses::UserProfileResponse> {
    using R = Common::Responses::UserProfileResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{Member("U", &R::UserProfile, 1)};
};

// U is the online count here, so the profile goes under UP; UserProfileResponse and LoginResponse
// use U for it.
template <>
struct WireTable<Common::Responses::ChangeLanguageResponse> {
    using R = Common::Responses::ChangeLanguageResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{
        Member("P", &R::LanguagePartyOnlineCount, 0),
        Member("U", &R::LanguageUserOnlineCount, 1),
        Member("R", &R::LanguageUserRegisteredCount, 2),
        Member("UP", &R::UserProfile, 3),
    };
};

// P holds the password hash here, while LoginRequest sends a hash under H and uses P for the
// password itself.
template <>
struct WireTable<Common::Responses::LoginResponse> {
    using R = Common::Responses::LoginResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{
        Member("S", &R::SessionID, 1),
        Member("P", &R::PasswordHash, 3),
        Member("U", &R::UserProfile, 3),
    };
};

// P is the extra entry and is left out when there is none; N and L have no such mark.
template <>
struct WireTable<Common::Responses::LeaderboardResponse> {
    using R = Common::Responses::LeaderboardResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{
        Member("N", &R::LastNDays, 1),
        Member("L", &R::Leaderboard, 2),
        Member("P", &R::PlusOneItem, 3, Presence::OmittedWhenDefault),
    };
};

template <>
struct WireTable<Common::Responses::LuckyWheelResponse> {
    using R = Common::Responses::LuckyWheelResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{
        Member("I", &R::Items, 1),
        Member("N", &R::NextGenerationTimeLeftSec, 2),
        Member("W", &R::mustWait, 3),
    };
};

// A body without T reads as false, the member's initial value, so an unshortened list needs no T.
template <>
struct WireTable<Common::Responses::PartyInfoListResponse> {
    using R = Common::Responses::PartyInfoListResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{
        Member("H", &R::Hash, 1),
        Member("L", &R::PartyInfoList, 2, Presence::OmittedWhenDefault),
        Member("T", &R::PartyInfoListIsTruncated, 3, Presence::OmittedWhenDefault),
    };
};

template <>
struct WireTable<Common::Responses::AchievementProgressesResponse> {
    using R = Common::Responses::AchievementProgressesResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{Member("L", &R::List, 1)};
};

// The registered count is G because R is taken by the recommended poll time;
// ChangeLanguageResponse uses R for the same count, while P and U agree in both tables. Y and Z do
// not hint at their members: Y is the oldest accepted client version and Z the newest.
template <>
struct WireTable<Common::Responses::ServerInfoResponse> {
    using R = Common::Responses::ServerInfoResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{
        Member("T", &R::ServerTimeUTC, 0),
        Member("Y", &R::ClientVersionMinimum, 1),
        Member("Z", &R::ClientVersionLatest, 2),
        Member("R", &R::RecommendedPartyPollTimeMilisec, 3),
        Member("M", &R::MaxPartyPollTimeMilisec, 4),
        Member("C", &R::ContinueButtonDecreaseWaitTimeSec, 5),
        Member("A", &R::MaxHintsToUseUpForMostConsecutivePartyDayAchievement, 6),
        Member("S", &R::StatisticsSendFrequencyMinutes, 7),
        Member("P", &R::LanguagePartyOnlineCount, 8),
        Member("U", &R::LanguageUserOnlineCount, 9),
        Member("G", &R::LanguageUserRegisteredCount, 10),
    };
};

template <>
struct WireTable<Common::Responses::IAmNotRobotPuzzleResponse> {
    using R = Common::Responses::IAmNotRobotPuzzleResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{
        Member("J", &R::JpgFileBase64, 2),
        Member("T", &R::TimeoutSec, 3),
    };
};

// B fills a 64-bit number, so test its bits with a 64-bit constant: 1 << 40 does not fit an int,
// while qint64(1) << 40 does.
template <>
struct WireTable<Common::Responses::AchievementWordListResponse> {
    using R = Common::Responses::AchievementWordListResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{
        Member("W", &R::WordList, 1),
        Member("B", &R::WordListBits, 2),
    };
};

} // namespace Quibblix::Wire
