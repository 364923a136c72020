/*
 * Turns leaderboard entries into rows with ready-made texts and tracks which of them is selected.
 * The selection is stored as a key and turned into an index when asked for, so it follows the rows
 * as they change. Taps and scrolls come in from the view and go out as signals for the owning
 * window.
 */
#include "windows/ranking/TopUserMultiList.h"

#include "app/root/NumberStringCache.h"
#include "common/Error.h"
#include "lobby/Profile.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Ranking {

TopUserListItem::TopUserListItem(const Common::TopUser& user, const QFont& symbolFont, const Root::NumberStringCache& numbers)
    : record(user),
      key(user.RankPosition()),
      textRankPosition(numbers.Get(user.RankPosition())),
      textAchievementCount(u"%1\u01D2"_s.arg(user.CompletedAchievementCount())),
      textStarCount(u"+%1\u2605"_s.arg(user.StarCount()))
{
    // The symbol and its colour are taken when the font can draw the symbol; otherwise a fixed
    // character stands in and the colour stays empty.
    if (const auto drawable = Lobby::Profile::DrawableSymbol(symbolFont, user.SymbolInfo())) {
        textSymbol = QString(drawable->first);
        symbolColor = drawable->second.name(QColor::HexRgb);
    } else {
        // No colour of its own: the view draws it in the skin's primary colour.
        textSymbol = QString(QChar(0x00C0));
    }
}

TopUserMultiList::TopUserMultiList(QFont symbolFont, const Root::NumberStringCache& numbers, QObject* parent)
    : QObject(parent), symbolFont(std::move(symbolFont)), numbers(numbers)
{
    setObjectName(u"RankingList"_s);
    // The parameter of the same name has been moved from, so the check must read the member.
    if (this->symbolFont.family().isEmpty())
        throw Common::Error(u"ERROR-8382"_s);
}

TopUserMultiList::~TopUserMultiList() = default;

void TopUserMultiList::AddItem(const Common::TopUser& user)
{
    items.push_back(std::make_unique<TopUserListItem>(user, symbolFont, numbers));
    Q_EMIT rowsChanged();
}

void TopUserMultiList::Clear()
{
    selectedKey = -1;
    // The view lets go of the rows before they go.
    std::vector<std::unique_ptr<TopUserListItem>> old;
    // The swap empties the list before the signals, so a view that reads it again finds no rows,
    // while the old ones live until this method returns.
    old.swap(items);
    Q_EMIT rowsChanged();
    Q_EMIT selectedIndexChanged();
}

void TopUserMultiList::SelectKey(int key)
{
    selectedKey = key;
    Q_EMIT selectedIndexChanged();
    // A key that no row has is still stored, but its index is -1 and no scroll is requested.
    const int index = SelectedIndex();
    if (index >= 0)
        Q_EMIT scrollRequested(index);
}

int TopUserMultiList::SelectedIndex() const
{
    if (selectedKey < 0)
        return -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->Key() == selectedKey)
            return int(i);
    return -1;
}

void TopUserMultiList::SetVisible(bool on)
{
    if (visible == on)
        return;
    visible = on;
    Q_EMIT visibleChanged();
}

void TopUserMultiList::Choose(int index)
{
    if (!visible || index < 0 || index >= Count())
        return;
    // Set before the signals, because the handler of chosen reads SelectedKey. The signal carries
    // the index too, as a key can belong to several rows.
    selectedKey = items[size_t(index)]->Key();
    Q_EMIT selectedIndexChanged();
    Q_EMIT chosen(index);
}

void TopUserMultiList::Scroll()
{
    Q_EMIT scrolled();
}

QQmlListProperty<TopUserListItem> TopUserMultiList::RowList()
{
    // With just a count and an access function, QML can read the rows but not add or remove them.
    return {this, this, &TopUserMultiList::RowCount, &TopUserMultiList::RowAt};
}

qsizetype TopUserMultiList::RowCount(QQmlListProperty<TopUserListItem>* list)
{
    return qsizetype(static_cast<TopUserMultiList*>(list->data)->items.size());
}

TopUserListItem* TopUserMultiList::RowAt(QQmlListProperty<TopUserListItem>* list, qsizetype index)
{
    // The list keeps ownership of the row, and the index must be below RowCount, as nothing checks
    // it here.
    return static_cast<TopUserMultiList*>(list->data)->items[size_t(index)].get();
}

} // namespace Quibblix::Windows::Ranking
