/*
 * Keeps one route per operation name and turns a request into an encoded answer. Add fills the
 * table; Dispatch then finds the route by the raw first path segment, compares the verb and runs
 * the route's Answer. Unhandled holds the table against the endpoint list, so it belongs after the
 * last Add.
 */
#include "server/http/Router.h"

#include "common/Error.h"

#include <exception>
#include <optional>

namespace Quibblix::Server {

using Common::Responses::BaseServerResponse;
using Common::Responses::ErrorCodes;

namespace {

std::optional<Wire::Endpoints::Verbs> VerbOf(std::string_view method)
{
    if (method == "GET")
        return Wire::Endpoints::Verbs::GET;
    if (method == "PUT")
        return Wire::Endpoints::Verbs::PUT;
    return std::nullopt;
}

RouteAnswer Bare(ErrorCodes code, std::string_view pathTemplate, std::string fault = {})
{
    BaseServerResponse response;
    response.ErrorCode = code;
    // The fault travels beside the encoded response, which is given just the error code, so an
    // exception's text stays out of the body.
    return {Wire::Encode(response), pathTemplate, code, std::move(fault)};
}

} // namespace

void Router::Add(std::string_view name, Route route)
{
    // emplace leaves an existing entry alone, so a repeated name throws and the first handler
    // stays.
    if (!routes.emplace(name, std::move(route)).second)
        throw Common::Error(QStringLiteral("ERROR-7301 A second handler for %1").arg(QLatin1StringView(name)));
}

RouteAnswer Router::Dispatch(std::string_view method, std::string_view target, std::string_view body,
                             const CallContext& context) const
{
    const auto found = routes.find(RawPathName(target));
    if (found == routes.end())
        return Bare(ErrorCodes::InvalidOperation, UNKNOWN_TEMPLATE);
    const Route& route = found->second;
    // An unknown method gives an empty optional, which equals no verb, so it is refused here as
    // well.
    if (VerbOf(method) != route.Method)
        return route.Refuse();
    try {
        return route.Answer(context, target, body);
    } catch (const std::exception& failure) {
        return Bare(ErrorCodes::ServerError, route.PathTemplate, failure.what());
    } catch (...) {
        return Bare(ErrorCodes::ServerError, route.PathTemplate, "unknown exception");
    }
}

std::string_view Router::PathTemplateOf(std::string_view target) const
{
    // Goes by the name alone, so a request with the wrong verb still gets its route's template.
    const auto found = routes.find(RawPathName(target));
    return found == routes.end() ? UNKNOWN_TEMPLATE : found->second.PathTemplate;
}

std::vector<std::string_view> Router::Unhandled() const
{
    std::vector<std::string_view> missing;
    // Unpacks the tuple into its endpoint types and tests each name, so the missing ones come out
    // in the tuple's order.
    std::apply(
        [&]<class... E>(const E&...) {
            ((routes.contains(E::Name) ? void() : missing.push_back(E::Name)), ...);
        },
        Wire::Endpoints::All{});
    return missing;
}

} // namespace Quibblix::Server
