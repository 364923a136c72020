#pragma once

#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "windows/achievements/AchievementCard.h"

#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>

namespace Quibblix::Windows::Achievements {

class AchievementWindow;

// Shows the achievements the server reported as newly completed, one glowing card at a time, each
// once: every card shown is taken off the session's list. After the last one the achievement
// window opens on its Done tab over the main menu.
class NewAchievementPopupWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The new-achievement popup is made by the scene")
    Q_PROPERTY(Quibblix::Windows::Achievements::AchievementCard* card READ Card CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonOK READ ButtonOK CONSTANT)
public:
    using ClipPlayer = std::function<void(const QString& clip)>;
    static inline const QString PopupAudio = QStringLiteral("AchievementPopupAudio");

    NewAchievementPopupWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, AchievementWindow& achievementWindow,
                              ClipPlayer playClip, QObject* parent = nullptr);

    using EscHandlerWindow::ShowPopup;
    void ShowPopup(EscHandlerWindow* caller) override;
    // The next waiting achievement takes the card's place; after the last one the popup closes.
    Q_INVOKABLE void Close() override;

    AchievementCard* Card() { return &card; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    Ui::ButtonElement* ButtonOK() { return &buttonOK; }

private:
    // False when no achievement waits.
    bool ShowNextAchievement();

    Root::ProgramGlobal& root;
    AchievementWindow& achievementWindow;
    ClipPlayer playClip;
    AchievementCard card;
    I18n::TranslatedText headerText;
    Ui::ButtonElement buttonOK;
};

} // namespace Quibblix::Windows::Achievements
