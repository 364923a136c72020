// Simulated players against a running game server: each logs in on a connection of its own, joins
// any party, polls once a second with the change counter it holds, sends a word of the round's
// letters every few seconds and presses Continue in every pause. It prints the latency of all
// calls and of each kind, the failures (no answer, a status other than 200, ServerError,
// AccessDenied or DOSAttackDetected) and the other codes.
//
// bench_server_players prepare DATA_FOLDER COUNT
//     registers COUNT players in the data folder (through the accounts, as the registration
//     endpoint does) and writes their names and login tokens to DATA_FOLDER/players.txt
// bench_server_players run PORT CERT PLAYERS_FILE SECONDS DICTIONARY
//     the SECONDS start once every player is in a party; only calls made in them are counted
#include "BenchRequest.h"
#include "common/AnagramDictionary.h"
#include "net/wire/Endpoints.h"
#include "net/wire/WireCodec.h"
#include "server/accounts/AccountsModule.h"
#include "server/ops/Config.h"

#include <QFile>
#include <QTextStream>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <thread>

using namespace Quibblix;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace Endpoints = Wire::Endpoints;
namespace Rq = Common::Requests;
namespace Rs = Common::Responses;
using Clock = std::chrono::steady_clock;
using Rs::ErrorCodes;

namespace {

// Used for both registration and login, so that a player presents the same client version in each.
const char* VERSION = "99.0.0";

// Stops at the first player that cannot be registered and returns 1; the players before it stay
// registered.
int Prepare(const QString& folder, int count)
{
    Server::Accounts::AccountsModule accounts(Server::Accounts::ReadAccountsSettings(Server::Config()), folder);
    QFile list(folder + QStringLiteral("/players.txt"));
    if (!list.open(QIODevice::WriteOnly))
        return 1;
    // Declared after the file, so it is destroyed first and flushes its text while the file is
    // still open.
    QTextStream out(&list);
    const std::string address = "127.0.0.1";
    for (int i = 0; i < count; ++i) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // A new puzzle is requested for the address before every registration, because the request
        // below carries the pending answer for that same address.
        accounts.Puzzles().New(address, now);
        // Pads the number to four digits: 7 gives Player0007, while 12345 keeps its five.
        const QString name = QStringLiteral("Player%1").arg(i, 4, 10, QLatin1Char('0'));
        const Rq::RegisterUserRequest request(name, QStringLiteral("simulated-Pass-1"), {}, Common::Languages::English,
                                              Common::ClientOSs::Windows, QString::fromLatin1(VERSION),
                                              accounts.Puzzles().PendingAnswer(address).value_or(QString()));
        const auto registered = accounts.Service().RegisterUser(request, address, now);
        if (registered.ErrorCode != ErrorCodes::OK) {
            std::cerr << name.toStdString() << ": " << Rs::ErrorCodeName(registered.ErrorCode).toStdString() << "\n";
            return 1;
        }
        // The hash is what Run later hands to the player as login token. Run splits at the space
        // and takes only lines with exactly two parts.
        out << name << ' ' << registered.PasswordHash << '\n';
    }
    return 0;
}

// The measured span: it starts when the last player has joined a party.
struct Span {
    // Players that have neither joined nor failed yet. Run sets it before any thread starts.
    std::atomic<int> Waiting{0};
    // The end of the span in steady clock ticks; 0 means that it has not begun. Atomic, because
    // the last player to join sets it on one thread while players on the other read it.
    std::atomic<Clock::rep> EndTicks{0};
    double Seconds = 0;

    // The decrement is atomic and yields the new value, so exactly one caller sees 0 and sets the
    // end, even if the last two players join at the same moment on different threads. A player
    // must call this at most once, which CountIn ensures.
    void Joined()
    {
        if (--Waiting == 0)
            EndTicks = (Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(Seconds)))
                           .time_since_epoch()
                           .count();
    }
    bool Measuring() const { return EndTicks != 0; }
    // False as long as the span has not begun, so players keep polling while others are still
    // joining.
    bool Over(Clock::time_point at) const { return Measuring() && at.time_since_epoch().count() >= EndTicks; }
};

// One per thread, written without a lock and merged in Run after the join. Latencies are grouped
// by kind of call; the keys of Codes are the kind, a space and the name of the code.
struct Tally {
    std::map<std::string, std::vector<std::uint32_t>> LatenciesUs;
    std::map<std::string, std::uint64_t> Codes;
    std::uint64_t Failures = 0;
};

// One player on its own connection.
class Player : public std::enable_shared_from_this<Player> {
public:
    // The dictionary and the span are shared by all players, the tally only by those on the same
    // thread. Run passes the player's index as seed, so each player repeats its own random
    // sequence from run to run.
    Player(asio::io_context& io, asio::ssl::context& tls, unsigned short port, QString name, QString token,
           const Common::AnagramDictionary& dictionary, Span& span, Tally& tally, unsigned seed)
        : stream(io, tls), timer(io), port(port), name(std::move(name)), token(std::move(token)),
          dictionary(dictionary), span(span), tally(tally), random(seed)
    {
    }

    // Needs an object owned by a shared_ptr. From here on the pending handlers keep the player
    // alive, and it is destroyed once a step leaves nothing pending.
    void Start()
    {
        stream.set_verify_callback(asio::ssl::host_name_verification("127.0.0.1"));
        beast::get_lowest_layer(stream).async_connect(
            {asio::ip::make_address("127.0.0.1"), port}, [self = shared_from_this()](beast::error_code ec) {
                if (ec)
                    return self->Fail();
                self->stream.async_handshake(asio::ssl::stream_base::client, [self](beast::error_code ec) {
                    if (ec)
                        return self->Fail();
                    self->LogIn();
                });
            });
    }

private:
    // Sends one request and hands the decoded answer to the continuation; E fixes the type to
    // decode. An answer that cannot be decoded ends the player through Fail, and the continuation
    // is not called.
    template <class E, class Then>
    void Call(const std::string& kind, const QString& path, const std::string& body, Then then)
    {
        // Taken before the request is built and compared after decoding, so the latency includes
        // both.
        const auto start = Clock::now();
        Exchange(path, body, [self = shared_from_this(), kind, then, start](const std::string& answerBody) {
            const auto answer = Wire::Decode<typename E::Response>(QByteArrayView(answerBody));
            if (!answer)
                return self->Fail();
            // Asked when the answer arrives, which keeps answers received before the last player
            // has joined out of the latencies and codes.
            if (self->span.Measuring()) {
                self->tally.LatenciesUs[kind].push_back(std::uint32_t(
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count()));
                const ErrorCodes code = answer->ErrorCode;
                ++self->tally.Codes[kind + " " + Rs::ErrorCodeName(code).toStdString()];
                // These codes count as failures but do not stop the player: the continuation still
                // runs. Other codes show up only in the list of codes.
                if (code == ErrorCodes::ServerError || code == ErrorCodes::AccessDenied ||
                    code == ErrorCodes::DOSAttackDetected)
                    ++self->tally.Failures;
            }
            then(*answer);
        });
    }

    // The untyped half of Call: one handler type for every call, so that the stream's composed
    // write and read are instantiated once rather than once per endpoint and continuation.
    void Exchange(const QString& path, const std::string& body, std::function<void(const std::string&)> onAnswer)
    {
        // An empty body means GET, any other PUT. Polling, joining and Continue pass no body;
        // login and found words do.
        request = Bench::BenchRequest(body.empty() ? http::verb::get : http::verb::put, "/" + path.toStdString(), body);
        http::async_write(stream, request, [self = shared_from_this(), onAnswer](beast::error_code ec, std::size_t) {
            if (ec)
                return self->Fail();
            // Clears the last answer before the next is read into the same object; the buffer is
            // kept, as it may already hold further bytes.
            self->response = {};
            http::async_read(self->stream, self->buffer, self->response,
                             [self, onAnswer](beast::error_code ec, std::size_t) {
                                 // Any status but 200 is handled like a broken connection and ends
                                 // the player.
                                 if (ec || self->response.result() != http::status::ok)
                                     return self->Fail();
                                 onAnswer(self->response.body());
                             });
        });
    }

    // Joining is started from the login's answer because its path needs the session id. The login
    // carries the token from the players file and leaves the second argument empty.
    void LogIn()
    {
        const Rq::LoginRequest login(name, {}, token, Common::Languages::English, Common::ClientOSs::Windows,
                                     QString::fromLatin1(VERSION));
        Call<Endpoints::Login>("Login", Endpoints::Path<Endpoints::Login>(), Wire::Encode(login).toStdString(),
                               [self = shared_from_this()](const Rs::LoginResponse& answer) {
                                   self->session = answer.SessionID;
                                   self->Call<Endpoints::JoinPartyAny>(
                                       "JoinPartyAny",
                                       Endpoints::Path<Endpoints::JoinPartyAny>(self->session,
                                                                                Common::Languages::English),
                                       {}, [self](const Rs::JoinPartyResponse& joined) {
                                           // The party is taken over before the player counts as
                                           // joined and before the first wait, since Act decides
                                           // by the state stored here.
                                           self->Apply(joined.Party);
                                           self->CountIn();
                                           // A random first wait of 0 to 999 ms spreads the
                                           // players over the second, so that they do not all poll
                                           // at once.
                                           self->Wait(std::chrono::milliseconds(self->random() % 1000));
                                       });
                               });
    }

    void Apply(const std::optional<Common::Party>& party)
    {
        // An answer may carry no party; the player then keeps the state, letters and counter it
        // has.
        if (!party)
            return;
        // The list is rebuilt only when the letters change. Rebuilding it on every answer would
        // bring back words already sent. Each player shuffles with its own generator, so players
        // with the same letters send them in different orders.
        if (party->Letters() != letters) {
            letters = party->Letters();
            words = dictionary.GetSubWordsOf(letters);
            std::shuffle(words.begin(), words.end(), random);
        }
        // Goes into the path of the next poll, so it must follow every party received.
        counter = party->ChangeCounter();
        state = party->State();
        round = party->RoundIndex();
    }

    // The only place where a player stops in the normal course. If the next action would fall at
    // or after the end, no timer is set: with 600 ms left and a delay of 1000 ms, the player ends
    // now, and its last handler releases it.
    void Wait(std::chrono::milliseconds delay)
    {
        if (span.Over(Clock::now() + delay))
            return;
        timer.expires_after(delay);
        timer.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (!ec)
                self->Act();
        });
    }

    // A poll a second; a word every few seconds while a round plays; Continue once a pause.
    void Act()
    {
        // Generic, because the calls below return different answer types; all it needs of them is
        // a Party member. It closes the cycle: act, take over the answer, wait a second, act
        // again.
        const auto next = [self = shared_from_this()](const auto& answer) {
            self->Apply(answer.Party);
            self->Wait(std::chrono::milliseconds(1000));
        };
        // One action in four on average, so about every four seconds while the round plays. When
        // the draw fails or the words have run out, the player polls instead.
        if (state == Common::Party::States::RoundPlaying && !words.isEmpty() && random() % 4 == 0) {
            // Removes the word from the list, so it is sent once, whatever the answer.
            const QString word = words.takeLast();
            return Call<Endpoints::AddFoundWord>("AFW", Endpoints::Path<Endpoints::AddFoundWord>(session),
                                                 Wire::Encode(Rq::AddFoundWordRequest(word)).toStdString(), next);
        }
        // The round is noted before the call, so the following actions of the same pause go on to
        // poll.
        if (state == Common::Party::States::RoundEnded && continuedRound != round) {
            continuedRound = round;
            return Call<Endpoints::PressedContinue>("PressedContinue",
                                                    Endpoints::Path<Endpoints::PressedContinue>(session), {}, next);
        }
        // Moves on to another party; its letters, state and counter arrive with the answer through
        // Apply.
        if (state == Common::Party::States::PartyEnded) {
            return Call<Endpoints::JoinPartyAny>(
                "JoinPartyAny", Endpoints::Path<Endpoints::JoinPartyAny>(session, Common::Languages::English), {},
                next);
        }
        Call<Endpoints::PollParty>("PP", Endpoints::Path<Endpoints::PollParty>(session, counter), {}, next);
    }

    // A player that is in a party, or that failed before it got there, no longer holds the span up.
    void CountIn()
    {
        // The flag keeps a player that fails after joining from being subtracted twice, which
        // would start the span while others are still missing.
        if (!countedIn)
            span.Joined();
        countedIn = true;
    }

    // Sets no timer, so the player is finished, and counts even before the span begins. CountIn
    // matters here: without it a player that failed early would leave the span unstarted, and the
    // others would poll without end.
    void Fail()
    {
        ++tally.Failures;
        CountIn();
    }

    beast::ssl_stream<beast::tcp_stream> stream;
    asio::steady_timer timer;
    unsigned short port;
    QString name;
    QString token;
    const Common::AnagramDictionary& dictionary;
    Span& span;
    Tally& tally;
    std::mt19937 random;
    // Kept across calls, since a read may take in more than one message's bytes.
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
    QString session;
    QString letters;
    QStringList words;
    // Sent by polls until a party has supplied a real counter.
    qint32 counter = -1;
    Common::Party::States state = Common::Party::States::RoundPlaying;
    int round = 0;
    // Differs from the initial round 0, so Continue is also pressed in the pause after that round.
    int continuedRound = -1;
    bool countedIn = false;
};

// Takes a copy because nth_element reorders it. Of 4 values, 0.5 selects index 2 and 0.99 gives
// 3.96, so index 3, the largest. Converts microseconds to milliseconds; an empty list gives 0.
double Percentile(std::vector<std::uint32_t> values, double fraction)
{
    if (values.empty())
        return 0;
    const std::size_t index = std::min(values.size() - 1, std::size_t(fraction * double(values.size())));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(index), values.end());
    return values[index] / 1000.0;
}

// Returns 2 if an input file cannot be opened, 1 if there was any failure and 0 otherwise.
int Run(unsigned short port, const std::string& certificate, const QString& playersFile, double seconds,
        const QString& dictionaryFile)
{
    QFile dictionaryText(dictionaryFile);
    QFile players(playersFile);
    if (!dictionaryText.open(QIODevice::ReadOnly) || !players.open(QIODevice::ReadOnly))
        return 2;
    // Loaded once and shared read-only by both threads; it outlives the players because the
    // threads are joined before Run returns.
    const Common::AnagramDictionary dictionary(QString::fromUtf8(dictionaryText.readAll()), false);
    std::vector<std::pair<QString, QString>> accounts;
    // The list ends in a line break, so the last piece is empty; the test for two parts skips it.
    for (const QByteArray& line : players.readAll().split('\n'))
        if (const auto parts = line.split(' '); parts.size() == 2)
            accounts.emplace_back(QString::fromLatin1(parts[0]), QString::fromLatin1(parts[1]));

    constexpr int THREADS = 2;
    std::vector<Tally> tallies(THREADS);
    std::vector<std::thread> threads;
    Span span;
    // Set before any thread starts, as the first player to join already counts it down.
    span.Waiting = int(accounts.size());
    span.Seconds = seconds;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            // All players of a thread run on this one context, so their members and their tally
            // need no locks; only the span is shared for writing between threads.
            asio::io_context io(1);
            asio::ssl::context tls(asio::ssl::context::tls_client);
            tls.load_verify_file(certificate);
            tls.set_verify_mode(asio::ssl::verify_peer);
            // Deals the accounts out in turn: thread 0 takes 0, 2, 4 and so on, thread 1 the odd
            // ones.
            for (std::size_t i = std::size_t(t); i < accounts.size(); i += THREADS)
                std::make_shared<Player>(io, tls, port, accounts[i].first, accounts[i].second, dictionary, span,
                                         tallies[std::size_t(t)], unsigned(i))
                    ->Start();
            // Returns once every player of this thread has stopped or failed.
            io.run();
        });
    for (auto& thread : threads)
        thread.join();

    // The threads have ended, so their tallies can be read without a lock.
    Tally all;
    for (const Tally& tally : tallies) {
        for (const auto& [kind, values] : tally.LatenciesUs)
            all.LatenciesUs[kind].insert(all.LatenciesUs[kind].end(), values.begin(), values.end());
        for (const auto& [code, count] : tally.Codes)
            all.Codes[code] += count;
        all.Failures += tally.Failures;
    }
    // The overall percentiles are taken from all the single values, because percentiles of the
    // kinds cannot be combined into one.
    std::vector<std::uint32_t> every;
    for (const auto& [kind, values] : all.LatenciesUs) {
        std::printf("%-16s %8zu calls, p50 %.2f ms, p99 %.2f ms\n", kind.c_str(), values.size(),
                    Percentile(values, 0.5), Percentile(values, 0.99));
        every.insert(every.end(), values.begin(), values.end());
    }
    std::printf("%-16s %8zu calls, p50 %.2f ms, p99 %.2f ms, failures %llu\n", "all", every.size(),
                Percentile(every, 0.5), Percentile(every, 0.99), static_cast<unsigned long long>(all.Failures));
    for (const auto& [code, count] : all.Codes)
        std::printf("  %s: %llu\n", code.c_str(), static_cast<unsigned long long>(count));
    return all.Failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Without arguments the mode is empty and matches neither branch, so the usage is printed.
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "prepare" && argc == 4)
        return Prepare(QString::fromLocal8Bit(argv[2]), std::stoi(argv[3]));
    // 7 is the program name, the mode and its five arguments; any other number ends in the usage
    // text and status 2.
    if (mode == "run" && argc == 7)
        return Run(static_cast<unsigned short>(std::stoi(argv[2])), argv[3], QString::fromLocal8Bit(argv[4]),
                   std::stod(argv[5]), QString::fromLocal8Bit(argv[6]));
    std::cerr << "usage: bench_server_players prepare DATA_FOLDER COUNT\n"
                 "       bench_server_players run PORT CERT PLAYERS_FILE SECONDS DICTIONARY\n";
    return 2;
}
