/*
 * Maps an achievement record to the texts, icon, colours and medals its card shows. The functions
 * keep no state besides constant tables built on first use. An icon takes two steps, from key to
 * name and from name to glyph, so a new icon needs an entry in both tables under the same name.
 * Values outside a table are clamped or give an empty result.
 */
#include "windows/achievements/AchievementLooks.h"

#include "common/SpecialChars.h"
#include "i18n/Trans.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Achievements::AchievementLooks {

using I18n::Trans;
using Key = AchievementTransKeys;

CardText TextOf(const AchievementProgressForUI& record)
{
    QString text;
    try {
        text = Trans::Get(record.TransKey());
    } catch (const std::exception&) {
        // A key newer than this client.
        text = Trans::Get(Key::Unknown);
    }
    const QString level = Trans::GetArrayItem(Trans::ArrayType::AchievementLevels, record.Level());
    // The replacements run one after another, so a {1} inside the level's name would be filled as
    // well.
    text.replace(u"{0}"_s, level).replace(u"{1}"_s, QString::number(record.ProgressMaxValue()))
        .replace(u"{2}"_s, QString::number(record.CustomValue1()));
    // Splits at the first bar only: "Reader|Find 10|20" gives the title "Reader" and the
    // description "Find 10|20". Without a bar the whole text is the title.
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? CardText{text, QString()} : CardText{text.left(bar), text.mid(bar + 1)};
}

QString IconName(Key key)
{
    static const QHash<Key, QString> names = {
        {Key::FoundWordCount, u"WordFighter"_s},
        {Key::FoundLongWordCount, u"Novelist"_s},
        {Key::PartyLongestWordFoundCount, u"Maximalist"_s},
        {Key::MostPartyPerDay, u"Gamer"_s},
        {Key::PartyWonWithHighScoreCount, u"Robot"_s},
        {Key::LuckyWheelCount, u"FortuneHunter"_s},
        {Key::StarCount, u"Astronomer"_s},
        {Key::DefeatStrongUserCount, u"Warrior"_s},
        {Key::UsedHintCount, u"Supporter"_s},
        {Key::MostConsecutivePartyDayCount, u"MarathonRunner"_s},
        {Key::PressedShareAppCount, u"Influencer"_s},
        {Key::PressedRateAppCount, u"ThankfulFighter"_s},
        {Key::Animal, u"Animal"_s},
        {Key::Job, u"Job"_s},
        {Key::Body, u"Body"_s},
        {Key::Number, u"Number"_s},
        {Key::Chess, u"Chess"_s},
        {Key::Sport, u"Sport"_s},
        {Key::Vehicle, u"Vehicle"_s},
        {Key::Fruit, u"Fruit"_s},
        {Key::Beach, u"Beach"_s},
        {Key::Weather, u"Weather"_s},
    };
    // A key without an entry gives an empty name, for which IconGlyph in turn finds no glyph.
    return names.value(key);
}

QString IconGlyph(const QString& iconName)
{
    // The icon set: pictograms of the symbol font, by their character codes.
    static const QHash<QString, char16_t> glyphs = {
        {u"WordFighter"_s, 294}, {u"Novelist"_s, 312},   {u"Maximalist"_s, 315},     {u"Gamer"_s, 293},
        {u"Robot"_s, 300},       {u"FortuneHunter"_s, 273}, {u"Astronomer"_s, 314},  {u"Warrior"_s, 206},
        {u"Supporter"_s, 298},   {u"MarathonRunner"_s, 309}, {u"Influencer"_s, 301}, {u"ThankfulFighter"_s, 270},
        {u"Animal"_s, 194},      {u"Job"_s, 296},        {u"Body"_s, 252},           {u"Number"_s, 299},
        {u"Chess"_s, 322},       {u"Sport"_s, 287},      {u"Vehicle"_s, 306},        {u"Fruit"_s, 283},
        {u"Beach"_s, 266},       {u"Weather"_s, 319},
    };
    const auto found = glyphs.constFind(iconName);
    return found == glyphs.cend() ? QString() : QString(QChar(*found));
}

const QList<QColor>& LevelBadgeColors()
{
    static const QList<QColor> colors = {
        QColor(0x9E, 0x9E, 0x9E), QColor(0xB8, 0x73, 0x33), QColor(0xC0, 0xC0, 0xC8), QColor(0xF2, 0xC1, 0x4E),
        QColor(0x4F, 0xB2, 0x86), QColor(0x3A, 0x7B, 0xD5), QColor(0x8E, 0x44, 0xAD), QColor(0xE0, 0x3E, 0x6B),
        QColor(0x1F, 0x1F, 0x2E), QColor(0xFF, 0xFF, 0xFF),
    };
    return colors;
}

QColor BadgeColor(int level)
{
    const QList<QColor>& colors = LevelBadgeColors();
    // Level 12 takes the last colour and level -1 the first. The explicit type is needed because
    // the level is an int and size() is a qsizetype.
    return colors[std::clamp<qsizetype>(level, 0, colors.size() - 1)];
}

QColor LevelTextColor(const QColor& badge)
{
    // Compares the plain mean of the three channels: (0xC0, 0xC0, 0xC8) has about 0.76 and gets
    // black text, (0xF2, 0xC1, 0x4E) about 0.67 and gets white.
    return (badge.redF() + badge.greenF() + badge.blueF()) / 3 >= 0.73 ? QColor(Qt::black) : QColor(Qt::white);
}

QString MedalText(int medals)
{
    constexpr int MOST_MEDALS = 9;
    // 12 medals give nine characters; a negative number gives an empty text.
    return QString(std::clamp(medals, 0, MOST_MEDALS), Common::SpecialChars::AchievementChar);
}

QList<MissionWord> MarkedWords(const QString& wordList, qint64 bits)
{
    QList<MissionWord> words;
    // Empty parts are dropped before counting, so in "cat,,dog" the word dog has bit 1, not bit 2.
    const QStringList parts = wordList.split(u',', Qt::SkipEmptyParts);
    // With bits 5 (binary 101), "cat,dog,owl" marks cat and owl. The test k < 64 must come first,
    // as shifting a 64-bit value by 64 or more is undefined; the unsigned cast lets bit 63 be read
    // like the others.
    for (qsizetype k = 0; k < parts.size(); ++k)
        words.append({parts[k].trimmed(), k < 64 && ((quint64(bits) >> k) & 1u) != 0});
    return words;
}

} // namespace Quibblix::Windows::Achievements::AchievementLooks
