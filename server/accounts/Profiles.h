#pragma once

#include "common/Languages.h"
#include "net/wire/UserProfile.h"
#include "server/store/UserStore.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace Quibblix::Server::Accounts {

// A part of the profile that another module decides (whether the lucky wheel is ready, newly
// completed achievements, unread news): it adds its members to the profile being built.
class ProfilePart {
public:
    virtual ~ProfilePart() = default;
    virtual void AddTo(Common::UserProfile& profile, const Store::UserRecord& user, Common::Languages language,
                       const QDateTime& nowUtc) = 0;
};

// The one place that builds the wire profile of a user, with the statistics of one language.
class Profiles {
public:
    // The rank a profile shows for a user who has not played in the language.
    static constexpr qint32 NO_RANK = 10000;

    explicit Profiles(Store::UserStore& store);

    // Parts are asked in the order they were added; they outlive this object.
    void Add(ProfilePart& part);

    // None for an unknown user.
    std::optional<Common::UserProfile> ProfileOf(UserId user, Common::Languages language, const QDateTime& nowUtc);
    Common::UserProfile ProfileOf(const Store::UserRecord& user, Common::Languages language, const QDateTime& nowUtc);

private:
    Store::UserStore& store;
    std::vector<ProfilePart*> parts;
};

} // namespace Quibblix::Server::Accounts
