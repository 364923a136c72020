#pragma once

#include "net/wire/Endpoints.h"
#include "net/wire/WireCodec.h"
#include "server/http/PathParameters.h"
#include "server/http/PathSegments.h"

#include <QByteArray>
#include <QDateTime>
#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Quibblix::Server {

// Who calls and when: the rules below the router read the time from here, never from the clock.
struct CallContext {
    std::string ClientAddress;
    QDateTime NowUtc;
};

// What a request is answered with: always HTTP 200 with this JSON body holding `E`.
struct RouteAnswer {
    QByteArray Body;
    // The endpoint's path template, for the request log and the metrics; "unknown" for a name the
    // catalogue lacks.
    std::string_view PathTemplate;
    Common::Responses::ErrorCodes Code = Common::Responses::ErrorCodes::OK;
    // What a failing handler threw, for the log; empty otherwise.
    std::string Fault;
};

// Routes each request to the handler of its endpoint. Handlers are plain functions of typed values:
//   GET endpoint E:  typename E::Response handler(const CallContext&, Params...)
//   PUT endpoint E:  typename E::Response handler(const CallContext&, const typename E::Request&, Params...)
// A request the router cannot read (unknown name, wrong verb, wrong parameter count or type, bad
// body) is answered InvalidOperation without calling the handler; a handler that throws, ServerError.
class Router {
public:
    static constexpr std::string_view UNKNOWN_TEMPLATE = "unknown";

    template <class E, class Handler>
    void On(Handler handler);

    RouteAnswer Dispatch(std::string_view method, std::string_view target, std::string_view body,
                         const CallContext& context) const;

    // The path template of the endpoint a target names, or UNKNOWN_TEMPLATE.
    std::string_view PathTemplateOf(std::string_view target) const;

    // The catalogue's endpoints that have no handler yet.
    std::vector<std::string_view> Unhandled() const;

private:
    struct Route {
        Wire::Endpoints::Verbs Method;
        std::string_view PathTemplate;
        std::function<RouteAnswer(const CallContext&, std::string_view target, std::string_view body)> Answer;
        RouteAnswer (*Refuse)();
    };

    template <class E>
    static RouteAnswer Answered(const typename E::Response& response);
    template <class E>
    static RouteAnswer Refused();
    void Add(std::string_view name, Route route);

    std::unordered_map<std::string_view, Route> routes;
};

template <class E>
RouteAnswer Router::Answered(const typename E::Response& response)
{
    return {Wire::Encode(response), E::PathTemplate, response.ErrorCode, {}};
}

template <class E>
RouteAnswer Router::Refused()
{
    typename E::Response response{};
    response.ErrorCode = Common::Responses::ErrorCodes::InvalidOperation;
    return Answered<E>(response);
}

template <class E, class Handler>
void Router::On(Handler handler)
{
    using Params = typename E::Params;
    constexpr bool isPut = E::Method == Wire::Endpoints::Verbs::PUT;
    static_assert(isPut != std::is_void_v<typename E::Request>, "a PUT endpoint has a body, a GET endpoint none");

    auto invoke = [handler = std::move(handler)](const CallContext& context, const auto* request, Params& params) {
        return std::apply(
            [&](auto&... values) {
                if constexpr (isPut) {
                    static_assert(std::is_invocable_v<const Handler&, const CallContext&,
                                                      const typename E::Request&, decltype(values)...>,
                                  "the handler takes (context, request, the endpoint's parameters)");
                    using Result = std::invoke_result_t<const Handler&, const CallContext&,
                                                        const typename E::Request&, decltype(values)...>;
                    static_assert(std::same_as<Result, typename E::Response>, "the handler returns E::Response");
                    return handler(context, *request, values...);
                } else {
                    static_assert(std::is_invocable_v<const Handler&, const CallContext&, decltype(values)...>,
                                  "the handler takes (context, the endpoint's parameters)");
                    using Result = std::invoke_result_t<const Handler&, const CallContext&, decltype(values)...>;
                    static_assert(std::same_as<Result, typename E::Response>, "the handler returns E::Response");
                    (void)request;
                    return handler(context, values...);
                }
            },
            params);
    };

    Add(E::Name, Route{E::Method, E::PathTemplate,
                       [invoke = std::move(invoke)](const CallContext& context, std::string_view target,
                                                    std::string_view body) -> RouteAnswer {
                           const auto segments = SplitPath(target);
                           Params params;
                           if (!segments || !ReadPathParameters(std::span(*segments).subspan(1), params))
                               return Refused<E>();
                           if constexpr (isPut) {
                               auto request = Wire::Decode<typename E::Request>(
                                   QByteArrayView(body.data(), qsizetype(body.size())));
                               if (!request)
                                   return Refused<E>();
                               return Answered<E>(invoke(context, &*request, params));
                           } else {
                               return Answered<E>(invoke(context, static_cast<const void*>(nullptr), params));
                           }
                       },
                       &Refused<E>});
}

} // namespace Quibblix::Server
