#pragma once

#include "net/wire/AchievementProgressForUI.h"

#include <QColor>
#include <QList>
#include <QString>

namespace Quibblix::Windows::Achievements {

using Common::AchievementTransKeys;
using Common::Achievements::AchievementProgressForUI;

// How one achievement is shown: its texts, icon, badge and medals. Levels, medal counts and word
// lists come from the server: whatever lies beyond the tables shows the tables' last entry.
namespace AchievementLooks {

struct CardText {
    QString Title;
    QString Description;
};

// The translation of the record's key ("title|description"), filled with the level's name, the
// target and the custom value; a key the client has no text for shows the text of Unknown.
CardText TextOf(const AchievementProgressForUI& record);

// The icon's name in the icon set; empty for a key without one.
QString IconName(AchievementTransKeys key);
// The picture the icon is drawn with: a character of the symbol font; empty for none.
QString IconGlyph(const QString& iconName);

// The configured badge colour of each level, 0 to 9.
const QList<QColor>& LevelBadgeColors();
QColor BadgeColor(int level);
// Black on a light badge, white on a dark one.
QColor LevelTextColor(const QColor& badge);

// Texts of 0 to 9 medals, the medal character repeated.
QString MedalText(int medals);

// One word of a mission's list and whether the player has found it.
struct MissionWord {
    QString Word;
    bool Found = false;
    friend bool operator==(const MissionWord&, const MissionWord&) = default;
};
// Bit k marks word k. The bits reach 64 words: words past them are never marked.
QList<MissionWord> MarkedWords(const QString& wordList, qint64 bits);

} // namespace AchievementLooks

} // namespace Quibblix::Windows::Achievements
