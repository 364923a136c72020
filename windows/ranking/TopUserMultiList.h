#pragma once

#include "net/wire/TopUser.h"

#include <QFont>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>
#include <vector>

namespace Quibblix::Root {
class NumberStringCache;
}

namespace Quibblix::Windows::Ranking {

// One row of the leaderboard: the texts of one entry, and the entry itself.
class TopUserListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list")
    Q_PROPERTY(int key READ Key CONSTANT)
    Q_PROPERTY(QString UserName READ UserName CONSTANT)
    Q_PROPERTY(QString TextRankPosition READ TextRankPosition CONSTANT)
    Q_PROPERTY(QString TextSymbol READ TextSymbol CONSTANT)
    // "#rrggbb", or empty for the skin's primary colour.
    Q_PROPERTY(QString symbolColor READ SymbolColor CONSTANT)
    Q_PROPERTY(QString TextAchievementCount READ TextAchievementCount CONSTANT)
    Q_PROPERTY(QString TextStarCount READ TextStarCount CONSTANT)
    Q_PROPERTY(int achievementCount READ AchievementCount CONSTANT)
    Q_PROPERTY(int starCount READ StarCount CONSTANT)
public:
    TopUserListItem(const Common::TopUser& user, const QFont& symbolFont, const Root::NumberStringCache& numbers);

    int Key() const { return key; }
    QString UserName() const { return record.UserName; }
    QString TextRankPosition() const { return textRankPosition; }
    QString TextSymbol() const { return textSymbol; }
    QString SymbolColor() const { return symbolColor; }
    QString TextAchievementCount() const { return textAchievementCount; }
    QString TextStarCount() const { return textStarCount; }
    int AchievementCount() const { return record.CompletedAchievementCount(); }
    int StarCount() const { return record.StarCount(); }
    const Common::TopUser& TopUser() const { return record; }

private:
    Common::TopUser record;
    int key;
    QString textRankPosition;
    QString textSymbol;
    QString symbolColor;
    QString textAchievementCount;
    QString textStarCount;
};

// The scrolling list of leaderboard rows, one chosen by its key (the rank): rows of equal rank
// share a key, and the first of them counts as chosen.
class TopUserMultiList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The list belongs to its window")
    Q_PROPERTY(QQmlListProperty<Quibblix::Windows::Ranking::TopUserListItem> rows READ RowList NOTIFY rowsChanged)
    Q_PROPERTY(int selectedIndex READ SelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool visible READ Visible NOTIFY visibleChanged)
public:
    // Raises "ERROR-8382" for a font without a family: the symbols need one.
    TopUserMultiList(QFont symbolFont, const Root::NumberStringCache& numbers, QObject* parent = nullptr);
    ~TopUserMultiList() override;

    void AddItem(const Common::TopUser& user);
    void Clear();
    int Count() const { return int(items.size()); }
    const TopUserListItem& At(int index) const { return *items[size_t(index)]; }

    // Chooses the first row with the key (none for a key no row has) and scrolls to it.
    void SelectKey(int key);
    int SelectedKey() const { return selectedKey; }
    // The first row with the chosen key, -1 for none.
    int SelectedIndex() const;

    bool Visible() const { return visible; }
    void SetVisible(bool on);

    // The view reports a tap on a row and the scrolling of the list.
    Q_INVOKABLE void Choose(int index);
    Q_INVOKABLE void Scroll();

Q_SIGNALS:
    void rowsChanged();
    void selectedIndexChanged();
    void visibleChanged();
    void scrollRequested(int index);
    // The user chose the row.
    void chosen(int index);
    void scrolled();

private:
    QQmlListProperty<TopUserListItem> RowList();
    static qsizetype RowCount(QQmlListProperty<TopUserListItem>* list);
    static TopUserListItem* RowAt(QQmlListProperty<TopUserListItem>* list, qsizetype index);

    QFont symbolFont;
    const Root::NumberStringCache& numbers;
    std::vector<std::unique_ptr<TopUserListItem>> items;
    int selectedKey = -1;
    bool visible = false;
};

} // namespace Quibblix::Windows::Ranking
