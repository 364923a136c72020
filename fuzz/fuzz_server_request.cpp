// Sends the input through the server's router as one request: the first line is the method and
// the target, the rest the body. Every endpoint has a handler that checks the values it is given,
// so the fuzzer reaches path splitting, percent-decoding, parameter reading and the body of every
// request type. The body is also read as the request of every PUT endpoint. Whatever comes in,
// the answer is one JSON object with a code, and a refused request never reaches its handler.
#include "server/http/Router.h"

#include <cstdlib>
#include <tuple>

using namespace Quibblix;
using namespace Quibblix::Server;
using Common::Responses::ErrorCodes;

namespace {

bool handlerCalled = false;

template <class Value>
void CheckParameter(const Value& value)
{
    if constexpr (std::is_same_v<Value, Common::Languages> || std::is_same_v<Value, Common::ClientOSs>) {
        if (int(value) > 3)
            std::abort();
    } else if constexpr (std::is_same_v<Value, QString>) {
        if (value.isEmpty())
            std::abort();
    }
}

template <class E>
void AddCheckingHandler(Router& router)
{
    router.On<E>([](const CallContext&, const auto&... values) {
        handlerCalled = true;
        (CheckParameter(values), ...);
        return typename E::Response{};
    });
}

const Router& FuzzRouter()
{
    static const Router router = [] {
        Router built;
        std::apply([&]<class... E>(const E&...) { (AddCheckingHandler<E>(built), ...); }, Wire::Endpoints::All{});
        return built;
    }();
    return router;
}

void Check(const RouteAnswer& answer, bool called)
{
    const auto base = Wire::Decode<Common::Responses::BaseServerResponse>(answer.Body);
    if (!base || base->ErrorCode != answer.Code)
        std::abort();
    if (called == (answer.Code == ErrorCodes::InvalidOperation))
        std::abort();
}

void Send(std::string_view method, std::string_view target, std::string_view body)
{
    const CallContext context{"127.0.0.1", QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)};
    handlerCalled = false;
    const RouteAnswer answer = FuzzRouter().Dispatch(method, target, body, context);
    Check(answer, handlerCalled);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view line = input.substr(0, lineEnd);
    const std::string_view body = lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);
    const std::size_t space = line.find(' ');
    if (space != std::string_view::npos)
        Send(line.substr(0, space), line.substr(space + 1), body);
    std::apply(
        [&]<class... E>(const E&...) {
            ((E::Method == Wire::Endpoints::Verbs::PUT ? Send("PUT", "/" + std::string(E::Name) + "/S", body)
                                                       : void()),
             ...);
        },
        Wire::Endpoints::All{});
    return 0;
}
