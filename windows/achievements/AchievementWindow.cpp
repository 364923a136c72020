/*
 * Shows the user's achievements on tabs, loading them anew at each showing. Show and ShowDone both
 * go through ShowOn, which hides the list, asks the server and, on a good answer, calls Fill, then
 * ActivateTab, then reveals the list. Fill gives the records to the cards and counts them per tab;
 * ActivateTab only flags which cards are shown. One list holds the cards of all tabs.
 */
#include "windows/achievements/AchievementWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Log.h"
#include "i18n/Trans.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/WordServiceAgent.h"
#include "windows/achievements/AchievementWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Achievements {

using Common::Responses::ErrorCodes;
using I18n::Trans;
namespace Endpoints = Wire::Endpoints;

AchievementWindow::AchievementWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      buttonClose(u"ButtonClose"_s, AchievementWindowTranslations(u"ButtonClose"_s), this)
{
    setObjectName(u"AchievementWindow"_s);
    Lobby::PlaceTexts(this, {{&headerText, u"HeaderText"_s}}, AchievementWindowTranslations);
    // In the order of the tab positions.
    for (const QString& name : {u"TabDone"_s, u"TabCurrent"_s, u"TabFuture"_s}) {
        auto* tab = new I18n::TranslatedText(AchievementWindowTranslations(name), this);
        tab->setObjectName(name);
        tabItems.append(tab);
    }
    connect(&buttonClose, &Ui::ButtonElement::clicked, this, &AchievementWindow::Close);
}

void AchievementWindow::Show(EscHandlerWindow* caller) { ShowOn(caller, ShowOnTabIndices::Current); }

void AchievementWindow::ShowDone(EscHandlerWindow* caller) { ShowOn(caller, ShowOnTabIndices::Done); }

void AchievementWindow::ShowOn(EscHandlerWindow* caller, ShowOnTabIndices startTab)
{
    EscHandlerWindow::Show(caller);
    // Blanks the counts of the last showing until Fill has new ones.
    for (I18n::TranslatedText* tab : tabItems)
        tab->SetStringFormatParameters({u" "_s});
    Trans::RefreshTranslatedTextsUnder(this);
    // Old cards stay out of sight while the call runs; without an agent or after a failed answer
    // the list remains hidden.
    SetListVisible(false);
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    agent->Call<Endpoints::GetAchievementProgresses>(
        Trans::Get(Trans::ServiceCall::GetData), this,
        [this, startTab](const Common::Responses::AchievementProgressesResponse* response) {
            if (!response) {
                Common::Log::Error(u"No response from server"_s);
                return;
            }
            if (response->ErrorCode != ErrorCodes::OK) {
                Common::Log::Error(Common::Responses::ErrorCodeName(response->ErrorCode));
                return;
            }
            // A response without a list counts as an empty one and removes all cards.
            Fill(response->List.value_or(QList<AchievementProgressForUI>()));
            // Has to follow Fill: new cards start as shown and reused ones keep the flag of their
            // previous record. No sound, as the user pressed no tab.
            ActivateTab(int(startTab), false);
            SetListVisible(true);
        },
        Root::Session::ID());
}

void AchievementWindow::Fill(const QList<AchievementProgressForUI>& records)
{
    const bool resized = cards.size() != records.size();
    while (cards.size() < records.size())
        cards.append(new AchievementCard(root, this));
    // deleteLater keeps a removed card alive until control returns to the event loop, because the
    // view hears of the new list only at the end of this method.
    while (cards.size() > records.size())
        cards.takeLast()->deleteLater();
    std::array<int, TAB_COUNT> counts{};
    for (qsizetype i = 0; i < records.size(); ++i) {
        cards[i]->Set(records[i]);
        const int tab = int(records[i].ShowOnTabIndex());
        // A tab position outside the array is not counted, and no tab shows such a card. Two done
        // records with 3 and 2 medals add 5 to the Done tab, two current ones add 2 to theirs.
        if (tab >= 0 && tab < TAB_COUNT)
            counts[tab] += tab == int(ShowOnTabIndices::Done) ? records[i].NumberOfMedalsOnUI() : 1;
    }
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        tabItems[tab]->SetStringFormatParameters({u" [ %1 ]"_s.arg(counts[tab])});
        tabItems[tab]->Refresh();
    }
    // With an equal number the card objects are the same, and each has announced its new record
    // through its own `changed`.
    if (resized)
        Q_EMIT cardsChanged();
}

void AchievementWindow::ActivateTab(int index, bool withSound)
{
    if (index < 0 || index >= TAB_COUNT)
        return;
    // Only the signal depends on a new index; the cards below are flagged even for the same tab,
    // since Fill may have changed them.
    if (currentTab != index) {
        currentTab = index;
        Q_EMIT currentTabChanged();
    }
    for (AchievementCard* card : cards)
        card->SetShown(int(card->Tab()) == index);
    Q_EMIT scrolledToTop();
    if (withSound)
        root.PlayButtonAudio();
}

void AchievementWindow::SetListVisible(bool on)
{
    if (listVisible == on)
        return;
    listVisible = on;
    Q_EMIT listVisibleChanged();
}

} // namespace Quibblix::Windows::Achievements
