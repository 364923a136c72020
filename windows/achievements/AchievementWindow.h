#pragma once

#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "windows/achievements/AchievementCard.h"

#include <QList>
#include <QQmlListProperty>
#include <QtQmlIntegration/qqmlintegration.h>
#include <array>

namespace Quibblix::Windows::Achievements {

// The user's achievements from the server, on three tabs: done (counted in medals), current and
// future (counted in cards). The cards are made once and given new records at each showing.
class AchievementWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The achievement window is made by the scene")
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(QQmlListProperty<Quibblix::I18n::TranslatedText> tabItems READ TabItemList CONSTANT)
    Q_PROPERTY(QQmlListProperty<Quibblix::Windows::Achievements::AchievementCard> cards READ CardList NOTIFY cardsChanged)
    Q_PROPERTY(int currentTab READ CurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(bool listVisible READ ListVisible NOTIFY listVisibleChanged)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClose READ ButtonClose CONSTANT)
public:
    static constexpr int TAB_COUNT = 3;

    AchievementWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    using EscHandlerWindow::Show;
    // Opens on the Current tab.
    void Show(EscHandlerWindow* caller) override;
    // Opens on the Done tab.
    void ShowDone(EscHandlerWindow* caller);

    // Shows the cards of the tab at that position and scrolls to the top.
    Q_INVOKABLE void ActivateTab(int index) { ActivateTab(index, true); }
    void ActivateTab(int index, bool withSound);
    // Fills the cards from the server's records, reusing the cards there are.
    void Fill(const QList<AchievementProgressForUI>& records);

    int CurrentTab() const { return currentTab; }
    bool ListVisible() const { return listVisible; }
    const QList<AchievementCard*>& Cards() const { return cards; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* TabItem(int index) { return tabItems.value(index); }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }

    Q_SIGNAL void cardsChanged();
    Q_SIGNAL void currentTabChanged();
    Q_SIGNAL void listVisibleChanged();
    Q_SIGNAL void scrolledToTop();

private:
    void ShowOn(EscHandlerWindow* caller, ShowOnTabIndices startTab);
    void SetListVisible(bool on);
    QQmlListProperty<I18n::TranslatedText> TabItemList() { return {this, &tabItems}; }
    QQmlListProperty<AchievementCard> CardList() { return {this, &cards}; }

    Root::ProgramGlobal& root;
    I18n::TranslatedText headerText;
    QList<I18n::TranslatedText*> tabItems;
    QList<AchievementCard*> cards;
    Ui::ButtonElement buttonClose;
    int currentTab = int(ShowOnTabIndices::Current);
    bool listVisible = false;
};

} // namespace Quibblix::Windows::Achievements
