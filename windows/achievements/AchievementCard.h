#pragma once

#include "net/wire/AchievementProgressForUI.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Windows::Achievements {

using Common::Achievements::AchievementProgressForUI;
using Common::Achievements::ShowOnTabIndices;

// One achievement's card: title and description, icon, level badge, the progress bar or the
// medals, and for a word mission its list of words with the found ones struck through, asked
// from the server when the card is clicked.
class AchievementCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Cards belong to their window")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(bool glowing READ Glowing NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(bool descriptionVisible READ DescriptionVisible NOTIFY changed)
    Q_PROPERTY(QString iconGlyph READ IconGlyph NOTIFY changed)
    Q_PROPERTY(bool grayScale READ GrayScale NOTIFY changed)
    Q_PROPERTY(QString levelText READ LevelText NOTIFY changed)
    Q_PROPERTY(QColor badgeColor READ BadgeColor NOTIFY changed)
    Q_PROPERTY(QColor levelTextColor READ LevelTextColor NOTIFY changed)
    Q_PROPERTY(bool progressVisible READ ProgressVisible NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString progressMaxValueText READ ProgressMaxValueText NOTIFY changed)
    Q_PROPERTY(QString progressValueText READ ProgressValueText NOTIFY changed)
    Q_PROPERTY(bool progressValueVisible READ ProgressValueVisible NOTIFY changed)
    Q_PROPERTY(bool medalsVisible READ MedalsVisible NOTIFY changed)
    Q_PROPERTY(QString medalsText READ MedalsText NOTIFY changed)
    Q_PROPERTY(bool wordListVisible READ WordListVisible NOTIFY changed)
    // Each word as {word, found}: drawn as plain text, so that nothing from the server is read as a tag.
    Q_PROPERTY(QVariantList wordList READ WordList NOTIFY changed)
    Q_PROPERTY(bool clickable READ Clickable NOTIFY changed)
    Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)
public:
    explicit AchievementCard(Root::ProgramGlobal& root, QObject* parent = nullptr);

    void Set(const AchievementProgressForUI& record);
    const AchievementProgressForUI& Record() const { return record; }
    ShowOnTabIndices Tab() const { return tab; }
    // A newly completed achievement glows.
    void SetGlowing(bool on);

    // The card's background was clicked.
    Q_INVOKABLE void Click();
    // Shows or hides the word list in place of the description, bar and medals; none toggles.
    void SetWordListVisible(std::optional<bool> visible = std::nullopt);

    // The word lists asked for in this run, by achievement and language.
    static int CacheKey(Common::AchievementTransKeys key, Common::Languages language);
    static bool IsCached(int key) { return wordListCache.contains(key); }
    static void ClearCache() { wordListCache.clear(); }

    const QString& Title() const { return title; }
    bool Glowing() const { return glowing; }
    const QString& Description() const { return description; }
    bool DescriptionVisible() const { return !wordListVisible; }
    const QString& IconGlyph() const { return iconGlyph; }
    bool GrayScale() const { return !record.IsCompleted(); }
    QString LevelText() const { return QString::number(record.Level()); }
    QColor BadgeColor() const;
    QColor LevelTextColor() const;
    bool ProgressVisible() const { return !wordListVisible && !record.IsCompleted(); }
    double Progress() const;
    QString ProgressMaxValueText() const;
    QString ProgressValueText() const;
    bool ProgressValueVisible() const { return tab == ShowOnTabIndices::Current; }
    bool MedalsVisible() const { return !wordListVisible && record.IsCompleted(); }
    QString MedalsText() const;
    bool WordListVisible() const { return wordListVisible; }
    const QVariantList& WordList() const { return wordList; }
    bool Clickable() const { return record.Clickable(); }

    // On the tab the window shows.
    bool Shown() const { return shown; }
    void SetShown(bool on);

    Q_SIGNAL void changed();
    Q_SIGNAL void shownChanged();

private:
    void FillWordList(const QString& words, qint64 bits);

    Root::ProgramGlobal& root;
    AchievementProgressForUI record;
    ShowOnTabIndices tab = ShowOnTabIndices::Current;
    QString title;
    QString description;
    QString iconGlyph;
    bool glowing = false;
    bool wordListVisible = false;
    QVariantList wordList;
    bool shown = true;

    static inline QHash<int, QString> wordListCache;
};

} // namespace Quibblix::Windows::Achievements
