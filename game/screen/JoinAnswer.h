#pragma once

#include <QString>

namespace Quibblix::Common::Responses {
struct JoinPartyResponse;
}

namespace Quibblix::GameScreen {

// Whether the answer to a join or a create (named call, for the log) brought a party to open;
// otherwise it says why as every caller does: a missing answer and refusals in the log, the
// maintenance in the status line.
bool BroughtParty(const Common::Responses::JoinPartyResponse* response, const QString& call);

} // namespace Quibblix::GameScreen
