#pragma once

#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/ToggleElement.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Windows::Marathon {

// The switch of the marathon runner achievement (days played in a row): while it is on, the server
// may spend a hint to save a missed day. The switch shows the profile's flag and nothing of its
// own: a flip asks the server, and whatever the answer, the switch shows the profile again.
class MarathonRunnerWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The marathon-runner window is made by the scene")
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextInfoUsingHintInMarathonRunnerAchievement READ
                   TextInfoUsingHintInMarathonRunnerAchievement CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextCurrentHintCount READ TextCurrentHintCount CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ToggleElement* MarathonRunnerToggleSwitch READ MarathonRunnerToggleSwitch CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonBack READ ButtonBack CONSTANT)
public:
    MarathonRunnerWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    using EscHandlerWindow::ShowPopup;
    void ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;
    void ReShow(EscHandlerWindow* closedChild) override;
    // The switch and the hint count from the session's profile.
    void Refresh();
    void MarathonRunnerToggleSwitch_ValueChanged(bool on);

    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* TextInfoUsingHintInMarathonRunnerAchievement() { return &textInfoUsingHintInMarathonRunnerAchievement; }
    I18n::TranslatedText* TextCurrentHintCount() { return &textCurrentHintCount; }
    Ui::ToggleElement* MarathonRunnerToggleSwitch() { return &marathonRunnerToggleSwitch; }
    Ui::ButtonElement* ButtonBack() { return &buttonBack; }

private:
    Root::ProgramGlobal& root;
    I18n::TranslatedText headerText;
    I18n::TranslatedText textInfoUsingHintInMarathonRunnerAchievement;
    I18n::TranslatedText textCurrentHintCount;
    // Setting it from code raises no flip: only the user's reaches the server.
    Ui::ToggleElement marathonRunnerToggleSwitch;
    Ui::ButtonElement buttonBack;
};

} // namespace Quibblix::Windows::Marathon
