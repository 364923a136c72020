// Decodes the input as one of the server's answers (the first byte picks which) and checks that
// whatever reads also writes, and that the written body reads back to the same body; the found
// words of all users are decoded further into each user's words.
#include "common/Error.h"
#include "net/wire/AllFoundWordsResponse.h"
#include "net/wire/Responses.h"

#include <cstdlib>
#include <tuple>

using namespace Quibblix::Common;
using namespace Quibblix::Common::Responses;

namespace {

using Decoded = std::tuple<BaseServerResponse, PollPartyResponse, JoinPartyResponse, JoinPartyFriendResponse,
                           AddFoundWordResponse, AllFoundWordsResponse, UserProfileResponse, ChangeLanguageResponse,
                           ServerInfoResponse, LoginResponse, LuckyWheelResponse, LeaderboardResponse,
                           IAmNotRobotPuzzleResponse, PartyInfoListResponse, AchievementProgressesResponse,
                           AchievementWordListResponse>;

template <class Record>
void RoundTrip(QByteArrayView body)
{
    const auto record = Quibblix::Wire::Decode<Record>(body);
    if (!record)
        return;
    const QByteArray written = Quibblix::Wire::Encode(*record);
    const auto again = Quibblix::Wire::Decode<Record>(written);
    if (!again || Quibblix::Wire::Encode(*again) != written)
        std::abort();
    if constexpr (std::is_same_v<Record, AllFoundWordsResponse>) {
        // Index texts that do not fit their word list are refused with an error, never read past.
        try {
            record->UserFoundWords();
        } catch (const Error&) {
        }
    }
}

template <std::size_t... I>
void RoundTripAs(std::size_t type, QByteArrayView body, std::index_sequence<I...>)
{
    ((type == I ? RoundTrip<std::tuple_element_t<I, Decoded>>(body) : void()), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    constexpr std::size_t count = std::tuple_size_v<Decoded>;
    const QByteArrayView body(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    RoundTripAs(data[0] % count, body, std::make_index_sequence<count>());
    return 0;
}
