/*
 * Turns a party record into the texts, colours and click flash of one browser row. SetPartyInfo
 * only stores the record; Refresh then rebuilds the texts through the static helpers, signals once
 * if one of them differs, and has ApplySkin pick the colours for an open or a closed party. The
 * round, seconds and user list last seen are kept between refreshes, so unchanged input costs no
 * rebuilding. Click starts the flash and UpdateFlash fades it by the time passed.
 */
#include "lobby/PartyInfoListItem.h"

#include "common/DurationStringCache.h"
#include "common/Log.h"
#include "common/SpecialChars.h"
#include "game/RoundName.h"
#include "game/ScoreBoard.h"
#include "i18n/Trans.h"
#include "net/session/ServerInfo.h"
#include "ui/Skin.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using Common::Party;
using I18n::Trans;
using Ui::Skins::Source;

PartyInfoListItem::PartyInfoListItem(QObject* parent) : QObject(parent) {}

bool PartyInfoListItem::IsOpen() const
{
    // An ended party keeps the round it ended in; the lock of its header says it is closed.
    return partyInfo.RoundIndex == 0 && partyInfo.State != Party::States::PartyEnded;
}

QString PartyInfoListItem::TitleFor(const Common::PartyInfo& party)
{
    // The state is asked before the round: an ended party still has a round index, and its round
    // name would hide that it is over.
    if (party.State == Party::States::PartyEnded)
        return Trans::Get(Trans::Game::HeaderPartyEnded);
    return Game::GetRoundName(party.RoundIndex, false);
}

QString PartyInfoListItem::HeaderFor(const Common::PartyInfo& party)
{
    // The lock tells a closed party from an open one in more than colour.
    const bool locked = party.State == Party::States::PartyEnded || party.RoundIndex > 0;
    return locked ? QString(Common::SpecialChars::LockChar) + u' ' + TitleFor(party) : TitleFor(party);
}

QString PartyInfoListItem::SpokenText() const
{
    // Static, so the pattern is compiled once and not at each read of the property.
    static const QRegularExpression tags(u"<[^>]*>"_s);
    QString users = userListText;
    users.remove(tags).replace(Common::SpecialChars::NonBreakingSpaceChar, u' ');
    return TitleFor(partyInfo) + u", "_s + timeLeftText + u", "_s + users;
}

int PartyInfoListItem::TimeLeftSec(const Common::PartyInfo& party, const QDateTime& serverNow)
{
    if (party.timeWhenRoundEndsUTCsec == 0)
        return 0;
    // 2500 ms left give 2.5 + 0.99 = 3.49, so 3; exactly 2000 ms give 2.99, so 2; a round that
    // ended 5 s ago gives -4, which is raised to 0.
    const double left = double(serverNow.msecsTo(party.TimeWhenRoundEndsUTC())) / 1000.0;
    return std::max(0, int(std::trunc(left + 0.99)));
}

QString PartyInfoListItem::UserListTextFor(const QString& userListData)
{
    if (userListData.isEmpty())
        return {};
    // Empty pieces are dropped before the count is checked, so "Ann,5,Bob," gives three pieces and
    // the answer "?", while "Ann,5,Bob,7" gives two pairs.
    const QStringList pieces = userListData.split(SPLIT_CHARS, Qt::SkipEmptyParts);
    if (pieces.size() % 2 != 0) {
        Common::Log::Error(u"ERROR-6009 User list: "_s + userListData);
        return u"?"_s;
    }
    QStringList users;
    for (qsizetype i = 0; i < pieces.size(); i += 2) {
        bool isNumber = false;
        const int rank = pieces[i + 1].toInt(&isNumber);
        // A rank that is no number is passed on as 0, so the player stays in the list.
        users.append(Game::ScoreBoard::GetUserNameAndRankPosition(pieces[i], isNumber ? rank : 0));
    }
    return users.join(u", "_s);
}

void PartyInfoListItem::Refresh(bool force)
{
    bool changed = false;
    if (force || partyInfo.RoundIndex != lastRoundIndex) {
        lastRoundIndex = partyInfo.RoundIndex;
        // The comparison must come before the assignment, which would make both sides equal and
        // lose the signal.
        changed |= headerText != HeaderFor(partyInfo);
        headerText = HeaderFor(partyInfo);
    }
    // The time left shrinks without any change to the record, so it is worked out at each refresh
    // and compared in whole seconds.
    const int timeLeft = TimeLeftSec(partyInfo, Net::ServerInfo::GetServerTimeUTCEstimated());
    if (force || timeLeft != lastTimeLeftSec) {
        lastTimeLeftSec = timeLeft;
        const QString text = Common::DurationStringCache::Get(timeLeft);
        changed |= timeLeftText != text;
        timeLeftText = text;
    }
    if (force || partyInfo.UserListData != lastUserListData) {
        lastUserListData = partyInfo.UserListData;
        const QString text = UserListTextFor(partyInfo.UserListData);
        changed |= userListText != text;
        userListText = text;
    }
    // Sent after all three texts are stored, so that a reader of SpokenText gets them from the
    // same refresh.
    if (changed)
        Q_EMIT textsChanged();
    ApplySkin(Ui::Skins::Skin::Current());
    // Only a row given a new party loses its flash: the refresh of every second would cut a
    // click's flash short.
    if (force)
        SetFlashOpacity(0.0);
}

void PartyInfoListItem::SetEllipsis(bool shown)
{
    if (ellipsisVisible == shown)
        return;
    ellipsisVisible = shown;
    Q_EMIT ellipsisVisibleChanged();
}

void PartyInfoListItem::ApplySkin(const Ui::Skins::Skin* skin)
{
    if (!skin)
        return;
    const bool open = IsOpen();
    const QColor background = skin->GetColor(open ? Source::PartyInfoOpenBackgroundColor : Source::PartyInfoClosedBackgroundColor);
    const QColor header = skin->GetColor(open ? Source::PartyInfoOpenHeaderColor : Source::PartyInfoClosedHeaderColor);
    const QColor frame = skin->GetColor(open ? Source::PartyInfoOpenFrameColor : Source::PartyInfoClosedFrameColor);
    // The open flag is compared too: it shares colorsChanged, and a skin may use the same colours
    // for both states.
    if (open == shownOpen && background == backgroundColor && header == headerColor && frame == frameColor)
        return;
    shownOpen = open;
    backgroundColor = background;
    headerColor = header;
    frameColor = frame;
    Q_EMIT colorsChanged();
}

void PartyInfoListItem::Click()
{
    SetFlashOpacity(FLASH_START_ALPHA);
    Q_EMIT OnItemClicked(this);
}

void PartyInfoListItem::UpdateFlash(double deltaTimeSec)
{
    // A frame of 0.03 s takes 0.03 / 0.3 = 0.1 off, so a flash from 0.5 is gone after 0.15 s.
    if (flashOpacity > 0.0)
        SetFlashOpacity(std::max(0.0, flashOpacity - deltaTimeSec / FLASH_LENGTH_SEC));
}

void PartyInfoListItem::SetFlashOpacity(double opacity)
{
    if (opacity == flashOpacity)
        return;
    flashOpacity = opacity;
    Q_EMIT flashChanged();
}

} // namespace Quibblix::Lobby
