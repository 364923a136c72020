/*
 * Makes up bots by shuffling the free names of a fixed list and giving each a random symbol,
 * colour and rank. No name is used twice in one call, so the result is shorter than count when
 * names run out: with 3 of the 26 names taken, at most 23 bots come back.
 */
#include "server/party/bots/BotIdentities.h"

#include "common/BasicValidator.h"

#include <algorithm>
#include <array>

namespace Quibblix::Server::Bots {

namespace {

constexpr std::array<const char16_t*, 26> BOT_NAMES = {
    u"Albert", u"Beatrix", u"Cecilia", u"Dorothy", u"Edmund", u"Felix",   u"Greta",   u"Hugo",    u"Ingrid",
    u"Jasper", u"Konrad",  u"Lenora",  u"Milan",   u"Nadia",  u"Oskar",   u"Petra",   u"Quentin", u"Rosalind",
    u"Stefan", u"Tamara",  u"Ulrich",  u"Viola",   u"Walter", u"Xenia",   u"Yvette",  u"Zoltan",
};
constexpr char16_t LAST_SELECTABLE_SYMBOL = 321;

} // namespace

std::vector<BotIdentity> PickBotIdentities(int count, const QStringList& takenNames, std::mt19937& rnd)
{
    std::vector<QString> free;
    for (const char16_t* name : BOT_NAMES) {
        const QString candidate = QString::fromUtf16(name);
        if (!takenNames.contains(candidate) && Common::BasicValidator::CheckUserName(candidate))
            free.push_back(candidate);
    }
    std::shuffle(free.begin(), free.end(), rnd);
    // Drawn as int, both ends included, and narrowed afterwards, because the standard distribution
    // does not support character types.
    std::uniform_int_distribution<int> symbol(Common::UserSymbolInfo::FIRST_SYMBOL_CHAR, LAST_SELECTABLE_SYMBOL);
    std::uniform_real_distribution<float> component(0.3f, 1.0f);
    std::uniform_int_distribution<int> rank(50, 3000);
    std::vector<BotIdentity> bots;
    for (const QString& name : free) {
        // Tested before adding, so a count of zero or less gives an empty list.
        if (static_cast<int>(bots.size()) >= count)
            break;
        bots.push_back({name,
                        Common::UserSymbolInfo(QChar(static_cast<char16_t>(symbol(rnd))), component(rnd),
                                               component(rnd), component(rnd)),
                        rank(rnd)});
    }
    return bots;
}

} // namespace Quibblix::Server::Bots
