#pragma once

#include "common/Party.h"
#include "net/wire/BaseServerResponse.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace Quibblix::Common::Responses {

// Every word found by anyone in a party once, plus each user's words as positions in that list:
// two comma-separated texts, e.g. "AB,ABC,XYZW" and "anna,1,0,bob,0,2".
class AllFoundWordsResponse : public BaseServerResponse {
public:
    AllFoundWordsResponse() = default;

    // Builds both texts from the found words of the party's users, in user order and each user's
    // words in the order found. A user name that reads as a number raises "ERROR-8847".
    explicit AllFoundWordsResponse(const Party& party);

    // User name → that user's words in their own order, decoded from the texts on first use and kept.
    // An index text that starts with a position raises "ERROR-8559"; a position outside the word list
    // or a user named twice raises an error as well.
    const QMap<QString, QStringList>& UserFoundWords() const;

    QString allWordsConcatenated;
    QString wordIndicesConcatenated;

private:
    mutable std::optional<QMap<QString, QStringList>> userFoundWords;
};

} // namespace Quibblix::Common::Responses

namespace Quibblix::Wire {

template <>
struct WireTable<Common::Responses::AllFoundWordsResponse> {
    using R = Common::Responses::AllFoundWordsResponse;
    using Base = Common::Responses::BaseServerResponse;
    static constexpr auto Members = std::tuple{
        Member("W", &R::allWordsConcatenated, 1),
        Member("U", &R::wordIndicesConcatenated, 2),
    };
};

} // namespace Quibblix::Wire
