#pragma once

// The catalogue of every server operation, declared once: the client formats its calls from it and
// the server routes by it. Each endpoint names its path name, verb, request body (void for none),
// response, and its typed path parameters in path order with the names its path template shows.

#include "common/Languages.h"
#include "net/wire/ClientStat.h"
#include "net/wire/Requests.h"
#include "net/wire/Responses.h"

#include <QString>
#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>

namespace Quibblix::Wire::Endpoints {

enum class Verbs { GET, PUT };

namespace Rq = Common::Requests;
namespace Rs = Common::Responses;

// A path template as a template argument: "PP/{session}/{changeCounter}".
template <std::size_t N>
struct PathText {
    char Text[N]{};
    constexpr PathText(const char (&text)[N]) { std::copy_n(text, N, Text); }
    constexpr std::string_view View() const { return {Text, N - 1}; }
};

// One endpoint: its path template (the path name, "/" unless it takes no parameters, then one
// {name} per parameter), verb, request body (void for none), response and parameter types.
// Parameters are QString, qint32, Languages, ClientOSs or bool.
template <PathText Template, Verbs Verb, class Request_, class Response_, class... Params_>
struct Endpoint {
    static constexpr std::string_view PathTemplate = Template.View();
    static constexpr std::string_view Name = PathTemplate.substr(0, PathTemplate.find('/'));
    static constexpr bool Slash = PathTemplate.find('/') != std::string_view::npos;
    static constexpr Verbs Method = Verb;
    using Request = Request_;
    using Response = Response_;
    using Params = std::tuple<Params_...>;
    static constexpr std::size_t ParamCount = sizeof...(Params_);
    static_assert(std::size_t(std::ranges::count(PathTemplate, '{')) == ParamCount,
                  "one {name} in the template per parameter");
    static_assert(Slash == (ParamCount > 0));
};

using Common::ClientOSs;
using Common::Languages;

// clang-format off
struct Login : Endpoint<"Login", Verbs::PUT, Rq::LoginRequest, Rs::LoginResponse> {};
struct RegisterUser : Endpoint<"RegisterUser", Verbs::PUT, Rq::RegisterUserRequest, Rs::LoginResponse> {};
struct ResetPassword : Endpoint<"ResetPassword", Verbs::PUT, Rq::ResetPasswordRequest, Rs::BaseServerResponse> {};
struct GetIAmNotRobotPuzzle : Endpoint<"GetIAmNotRobotPuzzle", Verbs::GET, void, Rs::IAmNotRobotPuzzleResponse> {};
struct GetServerInfo : Endpoint<"GetServerInfo/{language}/{clientOS}", Verbs::GET, void, Rs::ServerInfoResponse, Languages, ClientOSs> {};
struct ChangeLanguage : Endpoint<"ChangeLanguage/{session}/{language}", Verbs::GET, void, Rs::ChangeLanguageResponse, QString, Languages> {};
struct Logout : Endpoint<"Logout/{session}", Verbs::GET, void, Rs::BaseServerResponse, QString> {};
struct SetClientStat : Endpoint<"SetClientStat/{session}", Verbs::PUT, Rq::ClientStat, Rs::BaseServerResponse, QString> {};
struct JoinPartyAny : Endpoint<"JoinPartyAny/{session}/{language}", Verbs::GET, void, Rs::JoinPartyResponse, QString, Languages> {};
struct GetPartyInfoList : Endpoint<"GetPartyInfoList/{session}/{hash}", Verbs::GET, void, Rs::PartyInfoListResponse, QString, qint32> {};
struct JoinPartyID : Endpoint<"JoinPartyID/{session}/{partyID}", Verbs::GET, void, Rs::JoinPartyResponse, QString, qint32> {};
struct CreateParty : Endpoint<"CreateParty/{session}", Verbs::GET, void, Rs::JoinPartyResponse, QString> {};
struct JoinPartyFriend : Endpoint<"JoinPartyFriend/{session}/{friendUserName}", Verbs::GET, void, Rs::JoinPartyFriendResponse, QString, QString> {};
struct CreatePartyFriend : Endpoint<"CreatePartyFriend/{session}/{language}/{rounds}/{roundTimeSec}", Verbs::GET, void, Rs::JoinPartyResponse, QString, Languages, qint32, qint32> {};
// The host of a new friend party asks a player of the friend party they just ended together to join it.
struct AskForRematch : Endpoint<"AskForRematch/{session}/{userName}", Verbs::GET, void, Rs::BaseServerResponse, QString, QString> {};
struct PollParty : Endpoint<"PP/{session}/{changeCounter}", Verbs::GET, void, Rs::PollPartyResponse, QString, qint32> {};
struct AddFoundWord : Endpoint<"AFW/{session}", Verbs::PUT, Rq::AddFoundWordRequest, Rs::AddFoundWordResponse, QString> {};
struct GetAllFoundWords : Endpoint<"GetAllFoundWords/{session}", Verbs::GET, void, Rs::AllFoundWordsResponse, QString> {};
struct PressedContinue : Endpoint<"PressedContinue/{session}", Verbs::GET, void, Rs::PollPartyResponse, QString> {};
struct LeaveParty : Endpoint<"LeaveParty/{session}", Verbs::GET, void, Rs::UserProfileResponse, QString> {};
struct UseHint : Endpoint<"UseHint/{session}", Verbs::GET, void, Rs::UserProfileResponse, QString> {};
struct GetLuckyWheelItemList : Endpoint<"GetLuckyWheelItemList/{session}", Verbs::GET, void, Rs::LuckyWheelResponse, QString> {};
struct ApplyLuckyWheelItem : Endpoint<"ApplyLuckyWheelItem/{session}/{itemIndex}", Verbs::GET, void, Rs::UserProfileResponse, QString, qint32> {};
struct GetAchievementProgresses : Endpoint<"GetAchievementProgresses/{session}", Verbs::GET, void, Rs::AchievementProgressesResponse, QString> {};
struct GetAchievementWordList : Endpoint<"GetAchievementWordList/{session}/{achievementKey}/{needBoth}", Verbs::GET, void, Rs::AchievementWordListResponse, QString, qint32, bool> {};
struct GetLeaderboard : Endpoint<"GetLeaderboard/{session}", Verbs::GET, void, Rs::LeaderboardResponse, QString> {};
struct AddUnknownWords : Endpoint<"AddUnknownWords/{session}", Verbs::PUT, Rq::UnknownWordsRequest, Rs::BaseServerResponse, QString> {};
struct AddWatchedWord : Endpoint<"AddWatchedWord/{session}/{word}", Verbs::GET, void, Rs::BaseServerResponse, QString, QString> {};
struct RemoveWatchedWord : Endpoint<"RemoveWatchedWord/{session}/{word}", Verbs::GET, void, Rs::BaseServerResponse, QString, QString> {};
struct ReadNews : Endpoint<"ReadNews/{session}", Verbs::GET, void, Rs::BaseServerResponse, QString> {};
struct SetAutoMarathonRunner : Endpoint<"SetAutoMarathonRunner/{session}/{on}", Verbs::GET, void, Rs::BaseServerResponse, QString, bool> {};
struct UpdateUser : Endpoint<"UpdateUser/{session}", Verbs::PUT, Rq::UpdateUserRequest, Rs::BaseServerResponse, QString> {};
struct PressedRateApp : Endpoint<"PressedRateApp/{session}", Verbs::GET, void, Rs::UserProfileResponse, QString> {};
struct PressedShareApp : Endpoint<"PressedShareApp/{session}", Verbs::GET, void, Rs::UserProfileResponse, QString> {};
// clang-format on

// Every endpoint, for whoever walks the whole catalogue (the router's completeness check, the fuzz target).
using All = std::tuple<Login, RegisterUser, ResetPassword, GetIAmNotRobotPuzzle, GetServerInfo, ChangeLanguage, Logout,
                       SetClientStat, JoinPartyAny, GetPartyInfoList, JoinPartyID, CreateParty, JoinPartyFriend,
                       CreatePartyFriend, AskForRematch, PollParty, AddFoundWord, GetAllFoundWords, PressedContinue, LeaveParty,
                       UseHint, GetLuckyWheelItemList, ApplyLuckyWheelItem, GetAchievementProgresses,
                       GetAchievementWordList, GetLeaderboard, AddUnknownWords, AddWatchedWord, RemoveWatchedWord,
                       ReadNews, SetAutoMarathonRunner, UpdateUser, PressedRateApp, PressedShareApp>;

// One path parameter as its segment text: numbers in decimal, enumerations as their number,
// booleans as "1" or "0", texts percent-encoded in UTF-8 so that "/", "?", "#" and "%" stay inside.
QString PathSegment(const QString& text);
QString PathSegment(qint64 number);
QString PathSegment(bool flag);
inline QString PathSegment(qint32 number) { return PathSegment(qint64(number)); }
inline QString PathSegment(Languages language) { return PathSegment(qint64(language)); }
inline QString PathSegment(ClientOSs os) { return PathSegment(qint64(os)); }

// The path of one call of E (without the leading "/" the caller's server address adds).
template <class E, class... Args>
    requires(sizeof...(Args) == E::ParamCount)
QString Path(const Args&... args)
{
    QString path = QString::fromLatin1(E::Name.data(), qsizetype(E::Name.size()));
    if constexpr (E::Slash)
        path += QLatin1Char('/');
    std::size_t index = 0;
    auto append = [&]<class Param>(const Param& value) {
        if (index++ > 0)
            path += QLatin1Char('/');
        path += PathSegment(value);
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (append(std::tuple_element_t<I, typename E::Params>(args)), ...);
    }(std::index_sequence_for<Args...>{});
    return path;
}

} // namespace Quibblix::Wire::Endpoints
