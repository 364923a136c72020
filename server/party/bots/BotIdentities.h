#pragma once

#include "common/UserSymbolInfo.h"

#include <QString>
#include <QStringList>
#include <random>
#include <vector>

namespace Quibblix::Server::Bots {

struct BotIdentity {
    QString Name;
    Common::UserSymbolInfo Symbol;
    int RankPosition = 0;
};

// Up to count bots with valid user names that none of takenNames holds, each with a selectable
// symbol in a colour of its own.
std::vector<BotIdentity> PickBotIdentities(int count, const QStringList& takenNames, std::mt19937& rnd);

} // namespace Quibblix::Server::Bots
