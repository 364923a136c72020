/*
 * Turns one achievement record into what its card shows and fetches a word mission's words on
 * demand. Set takes a record and resets the card; most getters then compute from that record, and
 * `changed` makes the view read them again. A click asks the server for the words and the found
 * bits, and the answer fills the list. The words are cached for all cards together, while the bits
 * come with each answer.
 */
#include "windows/achievements/AchievementCard.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "net/agent/WordServiceAgent.h"
#include "windows/achievements/AchievementLooks.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Achievements {

using Common::Responses::ErrorCodes;
using Root::Session;
namespace Endpoints = Wire::Endpoints;
namespace Looks = AchievementLooks;

AchievementCard::AchievementCard(Root::ProgramGlobal& root, QObject* parent) : QObject(parent), root(root) {}

// Resets the glow and the word list, so SetGlowing has to come after Set. `shown` stays as it was;
// the window sets it when it activates a tab.
void AchievementCard::Set(const AchievementProgressForUI& shownRecord)
{
    record = shownRecord;
    tab = record.ShowOnTabIndex();
    const Looks::CardText text = Looks::TextOf(record);
    title = text.Title;
    glowing = false;
    description = text.Description;
    if (record.Clickable() && tab == ShowOnTabIndices::Current)
        description += u" ►"_s;
    iconGlyph = Looks::IconGlyph(Looks::IconName(record.TransKey()));
    // An empty list makes the next click ask the server, so words of the previous achievement
    // never show here.
    wordList.clear();
    wordListVisible = false;
    Q_EMIT changed();
}

void AchievementCard::SetGlowing(bool on)
{
    glowing = on;
    Q_EMIT changed();
}

QColor AchievementCard::BadgeColor() const { return Looks::BadgeColor(record.Level()); }

QColor AchievementCard::LevelTextColor() const { return Looks::LevelTextColor(BadgeColor()); }

double AchievementCard::Progress() const
{
    // Future achievements show an empty bar, and a target of 0 would otherwise be a divisor.
    if (tab == ShowOnTabIndices::Future || record.ProgressMaxValue() == 0)
        return 0;
    // 30 of 40 gives 0.75; 50 of 40 stays at 1.
    return std::clamp(double(record.ProgressValue()) / record.ProgressMaxValue(), 0.0, 1.0);
}

QString AchievementCard::ProgressMaxValueText() const { return root.NumberStringCache.Get(record.ProgressMaxValue()); }

QString AchievementCard::ProgressValueText() const { return root.NumberStringCache.Get(record.ProgressValue()); }

QString AchievementCard::MedalsText() const { return Looks::MedalText(record.NumberOfMedalsOnUI()); }

void AchievementCard::SetWordListVisible(std::optional<bool> visible)
{
    wordListVisible = visible.value_or(!wordListVisible);
    Q_EMIT changed();
}

void AchievementCard::SetShown(bool on)
{
    if (shown == on)
        return;
    shown = on;
    Q_EMIT shownChanged();
}

int AchievementCard::CacheKey(Common::AchievementTransKeys key, Common::Languages language)
{
    // Key 12 in language 2 gives 2000012; pairs stay distinct as long as the keys are below a
    // million.
    return int(key) + int(language) * 1'000'000;
}

void AchievementCard::Click()
{
    if (!record.Clickable())
        return;
    root.PlayButtonAudio();
    // A list already filled for this record is only toggled, without another call.
    if (!wordList.isEmpty()) {
        SetWordListVisible();
        return;
    }
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    const Common::AchievementTransKeys key = record.TransKey();
    const int cacheKey = CacheKey(key, Session::UserProfile().Language);
    // Decided at the time of the call: with the words cached, the server is asked for the bits
    // alone.
    const bool needWordList = !IsCached(cacheKey);
    agent->Call<Endpoints::GetAchievementWordList>(
        QString(), nullptr,
        [this, cacheKey, needWordList, key](const Common::Responses::AchievementWordListResponse* response) {
            // The card may show another achievement by now.
            if (!response || response->ErrorCode != ErrorCodes::OK || record.TransKey() != key)
                return;
            if (needWordList)
                wordListCache.insert(cacheKey, response->WordList);
            // Reads the words from the cache, since the response is not relied on for them when
            // they were not requested.
            FillWordList(wordListCache.value(cacheKey), response->WordListBits);
            SetWordListVisible(true);
        },
        Session::ID(), qint32(key), needWordList);
}

void AchievementCard::FillWordList(const QString& words, qint64 bits)
{
    wordList.clear();
    for (const Looks::MissionWord& word : Looks::MarkedWords(words, bits))
        wordList.append(QVariantMap{{u"word"_s, word.Word}, {u"found"_s, word.Found}});
}

} // namespace Quibblix::Windows::Achievements
