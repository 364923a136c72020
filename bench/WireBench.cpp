// Encoding and decoding of two typical server answers, beside the same documents written and read
// by QJsonDocument. Run: build/bench/bench_wire
#include "net/wire/Responses.h"

#include <QJsonDocument>
#include <benchmark/benchmark.h>

using namespace Quibblix::Common;
using namespace Quibblix::Common::Achievements;
using namespace Quibblix::Common::Responses;
using namespace Qt::StringLiterals;

namespace {

// Declared ahead of POLL and PROFILE, since constants of one file are initialised in the order
// they stand and both builders read it. A fixed instant also keeps the dates in the measured
// bodies the same from run to run.
const QDateTime NOW(QDate(2024, 5, 17), QTime(18, 30, 12, 345), Qt::UTC);

PollPartyResponse SevenUserParty()
{
    Party party(Languages::Magyar, true, IntRange(700, 1700), 5, 90, 0, 7, 10, false, nullptr, NOW, nullptr);
    // Accented letters, a slash and quotation marks make the encoder handle multi-byte text and
    // escapes, not just plain ASCII.
    const QString names[] = {u"Zsófi"_s, u"anna_k"_s, u"Bence/92"_s, u"Kata"_s, u"Dóra"_s, u"\"Peti\""_s, u"Ödön"_s};
    for (int i = 0; i < 7; ++i) {
        // The index varies the numbers: user 3 gets 1200 + 111 = 1311 and 150 + 633 = 783, and is
        // the only one for whom i == 3 passes true.
        auto& user = *party.UserList.emplace_back(std::make_unique<Party::User>(
            party, names[i], UserSymbolInfo(QChar(194 + i), 0.1f * i, 0.5f, 1.0f), 1200 + 37 * i, 150 + i * 211,
            i == 3, NOW));
        user.SetRoundScore(9 * i);
        user.SetPartyScore(120 + 31 * i);
        user.SetFlag(Party::User::FLAG_PRESSED_CONTINUE, i % 2 == 0);
        if (i == 2)
            user.SetUserNameWantsToPlayWithYou(u"anna_k"_s);
    }
    party.SetLetters(u"ÁLLATKERTEK"_s);
    PollPartyResponse poll;
    poll.Party = std::move(party);
    return poll;
}

UserProfile ProfileWithAchievementsAndNews()
{
    UserProfile profile(NOW);
    profile.UserName = u"Zsófi"_s;
    profile.CountryCode = u"HU"_s;
    profile.SetStarCount(482);
    profile.SetPartyCount(1375);
    profile.SetPartyWonCount(301);
    profile.SetCompletedAchievementCount(17);
    profile.Email = u"zsofi@example.org"_s;
    profile.WatchedWords = u"ALMA,KÖRTE,SZILVA,BARACK"_s;
    // Creates the list first, because the loop appends through -> and needs it to exist.
    profile.NewlyCompletedAchievements.emplace();
    for (int i = 0; i < 4; ++i) {
        AchievementProgressForUI achievement;
        achievement.Values = {22 + i, 3, 100, 100, 1, 0, i % 2, 0};
        profile.NewlyCompletedAchievements->append(achievement);
    }
    profile.UnreadNews = QList<News>{
        {0, u"news_update"_s, u"New words in the Hungarian dictionary!\nTry them today."_s},
        {3, u"news_event"_s, u"Weekend marathon: double stars for every won party."_s},
        {12, u"news_wheel"_s, u"The lucky wheel now offers \"×3\" multipliers."_s},
    };
    return profile;
}

template <class Record>
void Encode(benchmark::State& state, const Record& record)
{
    // DoNotOptimize keeps the compiler from dropping an encoding whose result nobody uses.
    for (auto _ : state)
        benchmark::DoNotOptimize(Quibblix::Wire::Encode(record));
    // This extra encoding runs after the timed loop, so it only supplies the size for the bytes
    // per second.
    state.SetBytesProcessed(state.iterations() * Quibblix::Wire::Encode(record).size());
}

template <class Record>
void Decode(benchmark::State& state, const Record& record)
{
    // Encoded before the loop, so that only decoding is timed.
    const QByteArray body = Quibblix::Wire::Encode(record);
    for (auto _ : state)
        benchmark::DoNotOptimize(Quibblix::Wire::Decode<Record>(body));
    state.SetBytesProcessed(state.iterations() * body.size());
}

// Times writing alone: the document is parsed once, up front. The rate is based on the size of the
// Wire body, so it compares directly with Encode even if Qt's text differs in length.
template <class Record>
void QJsonToJson(benchmark::State& state, const Record& record)
{
    const QByteArray body = Quibblix::Wire::Encode(record);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    for (auto _ : state)
        benchmark::DoNotOptimize(document.toJson(QJsonDocument::Compact));
    state.SetBytesProcessed(state.iterations() * body.size());
}

// Parses the same bytes as Decode but stops at Qt's generic document, without filling a Record.
template <class Record>
void QJsonFromJson(benchmark::State& state, const Record& record)
{
    const QByteArray body = Quibblix::Wire::Encode(record);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    state.SetBytesProcessed(state.iterations() * body.size());
}

// Both records are built before main runs, so no benchmark pays for building them.
const PollPartyResponse POLL = SevenUserParty();
const UserProfile PROFILE = ProfileWithAchievementsAndNews();

} // namespace

// The second argument only names the case, as in Encode/PollParty7Users; the record after it is
// passed on and fixes the template's type.
BENCHMARK_CAPTURE(Encode, PollParty7Users, POLL);
BENCHMARK_CAPTURE(QJsonToJson, PollParty7Users, POLL);
BENCHMARK_CAPTURE(Decode, PollParty7Users, POLL);
BENCHMARK_CAPTURE(QJsonFromJson, PollParty7Users, POLL);
BENCHMARK_CAPTURE(Encode, UserProfile, PROFILE);
BENCHMARK_CAPTURE(QJsonToJson, UserProfile, PROFILE);
BENCHMARK_CAPTURE(Decode, UserProfile, PROFILE);
BENCHMARK_CAPTURE(QJsonFromJson, UserProfile, PROFILE);

BENCHMARK_MAIN();
