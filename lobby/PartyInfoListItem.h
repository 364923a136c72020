#pragma once

#include "common/PartyInfo.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Ui::Skins {
class Skin;
}

namespace Quibblix::Lobby {

// One row of the party browser: the party it shows, its texts (round, time left, players), its
// colours by whether the party can still be joined, the ellipsis of a cut list and the flash of a
// click. Rows are kept and given the next list's parties, so each text is rebuilt only when what
// it shows changed.
class PartyInfoListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to the party browser")
    Q_PROPERTY(QString headerText READ HeaderText NOTIFY textsChanged)
    Q_PROPERTY(QString timeLeftText READ TimeLeftText NOTIFY textsChanged)
    Q_PROPERTY(QString userListText READ UserListText NOTIFY textsChanged)
    // The row as a screen reader says it: the round without its lock, the time left, the players.
    Q_PROPERTY(QString spokenText READ SpokenText NOTIFY textsChanged)
    Q_PROPERTY(bool ellipsisVisible READ EllipsisVisible NOTIFY ellipsisVisibleChanged)
    Q_PROPERTY(bool open READ ShownOpen NOTIFY colorsChanged)
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor headerColor READ HeaderColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor frameColor READ FrameColor NOTIFY colorsChanged)
    Q_PROPERTY(double flashOpacity READ FlashOpacity NOTIFY flashChanged)
    Q_PROPERTY(bool flashVisible READ FlashVisible NOTIFY flashChanged)
public:
    static constexpr double FLASH_START_ALPHA = 0.5;
    static constexpr double FLASH_LENGTH_SEC = 0.3;
    static constexpr double FLASH_HIDDEN_AT = 0.001;
    static constexpr QChar SPLIT_CHARS{u','};

    explicit PartyInfoListItem(QObject* parent = nullptr);

    const Common::PartyInfo& PartyInfo() const { return partyInfo; }
    void SetPartyInfo(const Common::PartyInfo& party) { partyInfo = party; }
    // Rebuilds the texts whose content changed (all of them when forced) against the server's
    // clock as estimated now, and takes the skin's colours.
    void Refresh(bool force);
    void SetEllipsis(bool shown);
    void ApplySkin(const Ui::Skins::Skin* skin);

    // A party in its warm-up round: the only kind that can be joined.
    bool IsOpen() const;
    Q_INVOKABLE void Click();
    // Fades the flash of the last click.
    void UpdateFlash(double deltaTimeSec);

    // The round's header: the warm-up title, or a lock and the round's or the end's title.
    static QString HeaderFor(const Common::PartyInfo& party);
    static QString TitleFor(const Common::PartyInfo& party);
    // Whole seconds left in the round, rounded up and never below 0; 0 without a round end.
    static int TimeLeftSec(const Common::PartyInfo& party, const QDateTime& serverNow);
    // "name,rank,name,rank" as the players' names with their ranks; "?" for a list of odd length.
    static QString UserListTextFor(const QString& userListData);

    QString HeaderText() const { return headerText; }
    QString TimeLeftText() const { return timeLeftText; }
    QString UserListText() const { return userListText; }
    QString SpokenText() const;
    bool EllipsisVisible() const { return ellipsisVisible; }
    bool ShownOpen() const { return shownOpen; }
    QColor BackgroundColor() const { return backgroundColor; }
    QColor HeaderColor() const { return headerColor; }
    QColor FrameColor() const { return frameColor; }
    double FlashOpacity() const { return flashOpacity; }
    bool FlashVisible() const { return flashOpacity > FLASH_HIDDEN_AT; }

    Q_SIGNAL void OnItemClicked(Quibblix::Lobby::PartyInfoListItem* row);
    Q_SIGNAL void textsChanged();
    Q_SIGNAL void ellipsisVisibleChanged();
    Q_SIGNAL void colorsChanged();
    Q_SIGNAL void flashChanged();

private:
    void SetFlashOpacity(double opacity);

    Common::PartyInfo partyInfo;
    QString headerText;
    QString timeLeftText;
    QString userListText;
    bool ellipsisVisible = false;
    bool shownOpen = false;
    QColor backgroundColor;
    QColor headerColor;
    QColor frameColor;
    double flashOpacity = 0.0;
    int lastTimeLeftSec = -1;
    int lastRoundIndex = -1;
    QString lastUserListData;
};

} // namespace Quibblix::Lobby
