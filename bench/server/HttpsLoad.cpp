// A load client for the HTTPS benchmarks: keep-alive connections on a few threads, each sending
// one request after the other for a given time, trusting exactly the server's certificate (as the
// game does when it pins it). It prints the rate, latency percentiles and failures: a transport
// error, a status other than 200, or an answer whose code is not the one expected.
//
// bench_server_load --port P --cert FILE [--connections N] [--threads T] [--seconds S]
//                   [--target PATH] [--expect CODE] [--login BODY] [--setup PATH]...
// With --login, every connection first logs in (PUT /Login with BODY) and replaces "{session}" in
// the setup paths and the target with its session id; the setup paths are called once, in order.
#include "BenchRequest.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// Filled once by Parse and then only read, so all threads and connections share one copy by
// reference.
struct Options {
    // 0 stands for not given, and Parse refuses it.
    unsigned short Port = 0;
    std::string Certificate;
    int Connections = 64;
    int Threads = 2;
    double Seconds = 10;
    std::string Target = "/";
    // Compared as text with the digits that follow {"E": in an answer.
    std::string Expect = "0";
    std::string Login;
    std::vector<std::string> Setup;
};

// One per thread: the connections of a thread write to it without a lock, and main merges the
// tallies after joining.
struct Tally {
    // Holds successful target requests only, so its size is also the number of requests reported.
    std::vector<std::uint32_t> LatenciesUs;
    std::uint64_t Failures = 0;
};

std::string Replaced(std::string text, const std::string& session)
{
    // Searches again from the start after each replacement until no placeholder is left; 9 is the
    // length of "{session}".
    for (std::size_t at; (at = text.find("{session}")) != std::string::npos;)
        text.replace(at, 9, session);
    return text;
}

// The text of a JSON string member ("S":"...") of an answer; empty when it has none.
std::string StringMember(const std::string& body, const std::string& key)
{
    // For {"E":0,"S":"abc"} and the key S, the pattern is found at 7 and is 5 long, so the value
    // starts at 12 and ends before the quote at 15. Escapes are not decoded.
    const std::string start = "\"" + key + "\":\"";
    const std::size_t at = body.find(start);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + start.size();
    return body.substr(from, body.find('"', from) - from);
}

// A chain of handlers: connect, handshake, optional login and setup, then the request loop. Each
// handler holds a shared pointer to the connection, so it lives as long as an operation is pending
// and is destroyed when a step starts no other. Only one request is in flight at a time, which
// lets the request, response and buffer be reused.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& io, asio::ssl::context& tls, const Options& options, Clock::time_point end, Tally& tally)
        : stream(io, tls), options(options), end(end), tally(tally)
    {
    }

    // The object must already be owned by a shared_ptr, because shared_from_this is used here; the
    // constructor could not do this work.
    void Start()
    {
        // The name travels in the first handshake message, so it has to be set before the
        // handshake starts.
        SSL_set_tlsext_host_name(stream.native_handle(), "127.0.0.1");
        // Checks that the certificate is issued for this address, on top of the check against the
        // loaded certificate file.
        stream.set_verify_callback(asio::ssl::host_name_verification("127.0.0.1"));
        beast::get_lowest_layer(stream).async_connect(
            {asio::ip::make_address("127.0.0.1"), options.Port}, [self = shared_from_this()](beast::error_code ec) {
                if (ec)
                    return self->Fail();
                self->stream.async_handshake(asio::ssl::stream_base::client, [self](beast::error_code ec) {
                    if (ec)
                        return self->Fail();
                    // Setup is reached only through the login; without one, the loop starts at
                    // once and the setup paths are not called.
                    if (!self->options.Login.empty())
                        return self->Send("PUT", "/Login", self->options.Login, [self](const std::string& body) {
                            self->session = StringMember(body, "S");
                            self->RunSetup(0);
                        });
                    self->Loop();
                });
            });
    }

private:
    // One handler type for every send, so that the stream's composed write and read are
    // instantiated once.
    void Send(const char* method, const std::string& target, const std::string& body,
              std::function<void(const std::string&)> then)
    {
        // Kept in a member because the asynchronous write reads it until its handler runs.
        request = Quibblix::Bench::BenchRequest(http::string_to_verb(method), target, body);
        http::async_write(stream, request, [self = shared_from_this(), then](beast::error_code ec, std::size_t) {
            if (ec)
                return self->Fail();
            // Drops the previous answer before the next is read into the same object. The buffer
            // is not cleared, as it may hold bytes already received beyond the last message.
            self->response = {};
            http::async_read(self->stream, self->buffer, self->response,
                             [self, then](beast::error_code ec, std::size_t) {
                                 if (ec)
                                     return self->Fail();
                                 // The body passed on is a reference into response, so a
                                 // continuation must be done with it before the next answer is
                                 // read.
                                 then(self->response.body());
                             });
        });
    }

    // Each answer starts the next index, which keeps the calls in order. With two setup paths,
    // index 2 ends the chain and fills in the target. These calls enter no latency figures.
    void RunSetup(std::size_t index)
    {
        if (index == options.Setup.size()) {
            target = Replaced(options.Target, session);
            return Loop();
        }
        Send("GET", Replaced(options.Setup[index], session), {},
             [self = shared_from_this(), index](const std::string&) { self->RunSetup(index + 1); });
    }

    void Loop()
    {
        // Still empty only when there was no login; RunSetup has otherwise set it with the session
        // filled in.
        if (target.empty())
            target = options.Target;
        // Checked only before sending, so a request under way at the deadline is finished and
        // counted. Returning without a new operation lets the connection be destroyed.
        if (Clock::now() >= end)
            return;
        const auto start = Clock::now();
        Send("GET", target, {}, [self = shared_from_this(), start](const std::string& body) {
            // The code must match as a whole number. {"E": is 5 characters long, so with Expect
            // "1" the character at index 6 must be a comma or a brace: {"E":1} passes, {"E":12}
            // does not. The rfind from position 0 tests the start of the body only.
            const bool ok = self->response.result() == http::status::ok &&
                            body.rfind("{\"E\":" + self->options.Expect, 0) == 0 &&
                            (body.size() > 5 + self->options.Expect.size() &&
                             (body[5 + self->options.Expect.size()] == ',' || body[5 + self->options.Expect.size()] == '}'));
            if (ok)
                self->tally.LatenciesUs.push_back(std::uint32_t(
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count()));
            else
                ++self->tally.Failures;
            self->Loop();
        });
    }

    // Starts no further operation, so a transport error ends this connection for good and counts
    // once; a wrong answer, by contrast, is counted in Loop, which carries on.
    void Fail() { ++tally.Failures; }

    beast::ssl_stream<beast::tcp_stream> stream;
    const Options& options;
    const Clock::time_point end;
    Tally& tally;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
    std::string session;
    std::string target;
};

// Reads pairs of key and value; gives nothing for an unknown key or when the port or certificate
// is missing.
std::optional<Options> Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--port")
            options.Port = static_cast<unsigned short>(std::stoi(value));
        else if (key == "--cert")
            options.Certificate = value;
        else if (key == "--connections")
            options.Connections = std::stoi(value);
        else if (key == "--threads")
            options.Threads = std::stoi(value);
        else if (key == "--seconds")
            options.Seconds = std::stod(value);
        else if (key == "--target")
            options.Target = value;
        else if (key == "--expect")
            options.Expect = value;
        else if (key == "--login")
            options.Login = value;
        else if (key == "--setup")
            options.Setup.push_back(value);
        else
            return std::nullopt;
    }
    // The program name plus whole pairs make argc odd. An even argc means a last key without a
    // value, which the loop above has passed over.
    if (options.Port == 0 || options.Certificate.empty() || argc % 2 == 0)
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = Parse(argc, argv);
    if (!options) {
        std::cerr << "usage: bench_server_load --port P --cert FILE [--connections N] [--threads T] [--seconds S]\n"
                     "       [--target PATH] [--expect CODE] [--login BODY] [--setup PATH]...\n";
        return 2;
    }
    // Sized before the threads start and not changed afterwards, so the references held by the
    // connections stay valid.
    std::vector<Tally> tallies(std::size_t(options->Threads));
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    // One deadline for all threads; connecting, logging in and setup use up part of the time.
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options->Seconds));
    // The thread number is captured by value, as the loop goes on changing t while the threads
    // run.
    for (int t = 0; t < options->Threads; ++t)
        threads.emplace_back([&, t] {
            // Each thread has its own context, so the handlers of a connection all run on one
            // thread and need no locks.
            asio::io_context io(1);
            asio::ssl::context tls(asio::ssl::context::tls_client);
            tls.load_verify_file(options->Certificate);
            tls.set_verify_mode(asio::ssl::verify_peer);
            // Deals the connections out in turn: with 5 connections and 2 threads, thread 0 takes
            // 0, 2 and 4, and thread 1 takes 1 and 3.
            for (int c = t; c < options->Connections; c += options->Threads)
                std::make_shared<Connection>(io, tls, *options, end, tallies[std::size_t(t)])->Start();
            // Returns when no connection of this thread has an operation pending.
            io.run();
        });
    for (auto& thread : threads)
        thread.join();
    // The time really taken, including requests that ended after the deadline, is the divisor of
    // the rate.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Tally all;
    for (const Tally& tally : tallies) {
        all.LatenciesUs.insert(all.LatenciesUs.end(), tally.LatenciesUs.begin(), tally.LatenciesUs.end());
        all.Failures += tally.Failures;
    }
    auto percentile = [&](double fraction) {
        if (all.LatenciesUs.empty())
            return 0.0;
        // With 5 values, 0.5 gives 2.5 and so index 2, the median; min keeps a fraction of 1
        // inside the range. nth_element reorders the shared list, which does not disturb later
        // calls because each selects anew.
        const std::size_t index = std::min(all.LatenciesUs.size() - 1, std::size_t(fraction * double(all.LatenciesUs.size())));
        std::nth_element(all.LatenciesUs.begin(), all.LatenciesUs.begin() + std::ptrdiff_t(index), all.LatenciesUs.end());
        return all.LatenciesUs[index] / 1000.0;
    };
    std::printf("requests %zu in %.1f s: %.0f/s, failures %llu, latency p50 %.2f ms, p99 %.2f ms\n",
                all.LatenciesUs.size(), seconds, double(all.LatenciesUs.size()) / seconds,
                static_cast<unsigned long long>(all.Failures), percentile(0.5), percentile(0.99));
    // A single failure makes the exit status 1, so a calling script can notice it.
    return all.Failures == 0 ? 0 : 1;
}
