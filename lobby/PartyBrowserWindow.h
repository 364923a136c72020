#pragma once

#include "i18n/TranslatedText.h"
#include "lobby/PartyInfoListItem.h"
#include "net/wire/Responses.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"

#include <QList>
#include <QQmlListProperty>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Lobby {

// The open parties of the server, one row each, asked for again every 8 s while the window is
// shown and counted down once a second; a click on a party in its warm-up joins it, the add
// button opens a new one, and the game screen takes the party joined.
class PartyBrowserWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The party browser is made by the scene")
    Q_PROPERTY(QQmlListProperty<Quibblix::Lobby::PartyInfoListItem> rows READ RowList NOTIFY rowsChanged)
    Q_PROPERTY(bool listVisible READ ListVisible NOTIFY listVisibleChanged)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextEmptyList READ TextEmptyList CONSTANT)
    // What a screen reader says of a row's state, which the card shows by its colours and lock.
    Q_PROPERTY(Quibblix::I18n::TranslatedText* SpokenOpen READ SpokenOpen CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* SpokenClosed READ SpokenClosed CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonCreateParty READ ButtonCreateParty CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClose READ ButtonClose CONSTANT)
public:
    static constexpr int REFRESH_FROM_SERVER_FREQUENCY_SEC = 7;

    PartyBrowserWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    // Every way of showing the window ends here.
    using EscHandlerWindow::ShowPopup;
    void ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;
    void ReShow(EscHandlerWindow* closedChild) override;
    void Update(const Ui::Frame& frame) override;

    void OnPartyInfoListAnswer(const Common::Responses::PartyInfoListResponse* response);
    void OnJoinAnswer(const Common::Responses::JoinPartyResponse* response);
    void Row_Clicked(PartyInfoListItem* row);
    void ButtonCreateParty_Clicked();

    const QList<PartyInfoListItem*>& Rows() const { return rows; }
    bool ListVisible() const { return listVisible; }
    qint32 CurrentPartyInfoListResponseHash() const { return currentPartyInfoListResponseHash; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* TextEmptyList() { return &textEmptyList; }
    I18n::TranslatedText* SpokenOpen() { return &spokenOpen; }
    I18n::TranslatedText* SpokenClosed() { return &spokenClosed; }
    Ui::ButtonElement* ButtonCreateParty() { return &buttonCreateParty; }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }

    Q_SIGNAL void rowsChanged();
    Q_SIGNAL void listVisibleChanged();

private:
    void Opened();
    void RequestList();
    void RefreshRows(bool force);
    void SetListVisible(bool on);
    void OnSessionRefreshed();
    QQmlListProperty<PartyInfoListItem> RowList() { return {this, &rows}; }
    int ApplicationSec() const;

    Root::ProgramGlobal& root;
    Ui::FrameLoop& frameLoop;
    QList<PartyInfoListItem*> rows;
    bool listVisible = false;
    I18n::TranslatedText headerText;
    I18n::TranslatedText textEmptyList;
    I18n::TranslatedText spokenOpen;
    I18n::TranslatedText spokenClosed;
    Ui::ButtonElement buttonCreateParty;
    Ui::ButtonElement buttonClose;
    qint32 currentPartyInfoListResponseHash = 0;
    int lastRefeshTimeLeft = -1;
    int lastRefeshTimeFromServer = 0;
};

} // namespace Quibblix::Lobby
