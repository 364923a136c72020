#pragma once

#include "i18n/TranslatedText.h"
#include "lobby/FormErrors.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/InputFieldElement.h"
#include "ui/elements/ListElement.h"
#include "ui/elements/SliderElement.h"
#include "ui/elements/TextElement.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <vector>

namespace Quibblix::Common::Responses {
struct JoinPartyResponse;
struct JoinPartyFriendResponse;
} // namespace Quibblix::Common::Responses

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::GameScreen {
class GameController;
struct RematchTerms;
} // namespace Quibblix::GameScreen

namespace Quibblix::Lobby {

// A private party: the user starts one with the rounds and round length of the sliders, or joins
// the party of a friend by name. The last friends are listed (newest first) to pick from; the
// rounds, the round length and the list are kept in the settings. When the friend's party has
// already begun, the window counts down until it ends.
class FriendPartyWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The friend-party window is made by the scene")
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextStartPartyInfo READ TextStartPartyInfo CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelRoundTime READ LabelRoundTime CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelMaxRound READ LabelMaxRound CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelUserName READ LabelUserName CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelFriends READ LabelFriends CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ButtonRemoveFriend READ ButtonRemoveFriend CONSTANT)
    Q_PROPERTY(Quibblix::Ui::SliderElement* RoundTimeSecSlider READ RoundTimeSecSlider CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* RoundTimeSecText READ RoundTimeSecText CONSTANT)
    Q_PROPERTY(Quibblix::Ui::SliderElement* MaxRoundSlider READ MaxRoundSlider CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* MaxRoundText READ MaxRoundText CONSTANT)
    // The sliders' stops, for their views; each slider's value is an index into its list.
    Q_PROPERTY(QVariantList roundTimeSecValues READ RoundTimeSecValueList CONSTANT)
    Q_PROPERTY(QVariantList maxRoundValues READ MaxRoundValueList CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* UserNameInputField READ UserNameInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ListElement* FriendsMultiList READ FriendsMultiList CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonCreateParty READ ButtonCreateParty CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonJoinParty READ ButtonJoinParty CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClose READ ButtonClose CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessageUserNotExists READ ErrorMessageUserNotExists CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessageUserNotOnline READ ErrorMessageUserNotOnline CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessageUserNotInParty READ ErrorMessageUserNotInParty CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessageCantJoinPartyAnymore READ ErrorMessageCantJoinPartyAnymore CONSTANT)

public:
    // The stops of the sliders: a round of one to five minutes, two to ten rounds.
    static inline const std::vector<int> ROUND_TIME_SEC_VALUES{60, 90, 120, 150, 180, 240, 300};
    static inline const std::vector<int> MAX_ROUND_VALUES{2, 3, 4, 5, 6, 8, 10};

    FriendPartyWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    // Null until the achievements window exists.
    QPointer<Ui::EscHandlerWindow> NewlyCompletedAchievementsPopupWindow;

    using EscHandlerWindow::Show;
    void Show(EscHandlerWindow* caller) override;
    void ReShow(EscHandlerWindow* closedChild) override;
    void Update(const Ui::Frame& frame) override;
    void RefreshUI();

    void ButtonCreateParty_Clicked();
    void ButtonJoinParty_Clicked();
    // The list's own remove control on a row: the name goes back into the field.
    Q_INVOKABLE void FriendsMultiList_Remove(int index);

    Ui::InputFieldElement* UserNameInputField() { return &userNameInputField; }
    Ui::ListElement* FriendsMultiList() { return &friendsMultiList; }
    Ui::SliderElement* RoundTimeSecSlider() { return &roundTimeSecSlider; }
    Ui::TextElement* RoundTimeSecText() { return &roundTimeSecText; }
    Ui::SliderElement* MaxRoundSlider() { return &maxRoundSlider; }
    Ui::TextElement* MaxRoundText() { return &maxRoundText; }
    QVariantList RoundTimeSecValueList() const;
    QVariantList MaxRoundValueList() const;
    Ui::ButtonElement* ButtonCreateParty() { return &buttonCreateParty; }
    Ui::ButtonElement* ButtonJoinParty() { return &buttonJoinParty; }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* TextStartPartyInfo() { return &textStartPartyInfo; }
    I18n::TranslatedText* LabelRoundTime() { return &labelRoundTime; }
    I18n::TranslatedText* LabelMaxRound() { return &labelMaxRound; }
    I18n::TranslatedText* LabelUserName() { return &labelUserName; }
    I18n::TranslatedText* LabelFriends() { return &labelFriends; }
    I18n::TranslatedText* ButtonRemoveFriend() { return &buttonRemoveFriend; }
    I18n::TranslatedText* ErrorMessageUserNotExists() { return &errorMessageUserNotExists; }
    I18n::TranslatedText* ErrorMessageUserNotOnline() { return &errorMessageUserNotOnline; }
    I18n::TranslatedText* ErrorMessageUserNotInParty() { return &errorMessageUserNotInParty; }
    I18n::TranslatedText* ErrorMessageCantJoinPartyAnymore() { return &errorMessageCantJoinPartyAnymore; }

Q_SIGNALS:
    // The field to give the input focus.
    void fieldFocused(Quibblix::Ui::InputFieldElement* field);

private:
    // The game screen learns the terms the party was made with, for a rematch.
    void OnCreated(const Common::Responses::JoinPartyResponse* response, const GameScreen::RematchTerms& terms);
    void OnJoined(const Common::Responses::JoinPartyFriendResponse* response, const QString& typedName);
    // The game screen shown, or none when the scene has none.
    GameScreen::GameController* OpenGame(const Common::Responses::JoinPartyResponse& response);
    void RefreshGreeting();
    void AddFriend(const QString& name);
    void RefreshFriendsMultiList();
    void RoundTimeSecSlider_Moved(int index);
    void MaxRoundSlider_Moved(int index);
    void RefreshSliderTexts();
    void CountDownFriendParty();

    Root::ProgramGlobal& root;
    I18n::TranslatedText headerText;
    I18n::TranslatedText textStartPartyInfo;
    I18n::TranslatedText labelRoundTime;
    I18n::TranslatedText labelMaxRound;
    I18n::TranslatedText labelUserName;
    I18n::TranslatedText labelFriends;
    I18n::TranslatedText buttonRemoveFriend;
    I18n::TranslatedText errorMessageUserNotExists;
    I18n::TranslatedText errorMessageUserNotOnline;
    I18n::TranslatedText errorMessageUserNotInParty;
    I18n::TranslatedText errorMessageCantJoinPartyAnymore;
    Ui::SliderElement roundTimeSecSlider;
    Ui::TextElement roundTimeSecText{QStringLiteral("RoundTimeSecText"), this};
    Ui::SliderElement maxRoundSlider;
    Ui::TextElement maxRoundText{QStringLiteral("MaxRoundText"), this};
    Ui::InputFieldElement userNameInputField{QStringLiteral("UserNameInputField"), this};
    Ui::ListElement friendsMultiList{QStringLiteral("FriendsMultiList"), this};
    Ui::ButtonElement buttonCreateParty;
    Ui::ButtonElement buttonJoinParty;
    Ui::ButtonElement buttonClose;
    FormErrors errors;

    // On the server's clock as estimated: the device's clock may be far off the server's.
    QDateTime expectedPartyEndTime;
    int lastExpectedPartyTimeLeftSecInt = -1;
    // The sliders' choices, kept in the settings when a party is created.
    int tempRoundTimeSec = 0;
    int tempMaxRound = 0;
};

} // namespace Quibblix::Lobby
