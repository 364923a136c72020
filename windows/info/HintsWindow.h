#pragma once

#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Windows::Info {

// How a hint looks in the game, in the colours the current skin gives a hinted word's letters,
// and how many hints the player has.
class HintsWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hints window is made by the scene")
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextInfoUsingHintInGame READ TextInfoUsingHintInGame CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextCurrentHintCount READ TextCurrentHintCount CONSTANT)
    // A word drawn as a hinted word is drawn on the letter tiles.
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HintSampleWord READ HintSampleWord CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonBack READ ButtonBack CONSTANT)
public:
    explicit HintsWindow(Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    using EscHandlerWindow::ShowPopup;
    void ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;
    void ReShow(EscHandlerWindow* closedChild) override;
    // The current skin's hint colours and the profile's hint count.
    void Refresh();

    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* TextInfoUsingHintInGame() { return &textInfoUsingHintInGame; }
    I18n::TranslatedText* TextCurrentHintCount() { return &textCurrentHintCount; }
    I18n::TranslatedText* HintSampleWord() { return &hintSampleWord; }
    Ui::ButtonElement* ButtonBack() { return &buttonBack; }

private:
    I18n::TranslatedText headerText;
    I18n::TranslatedText textInfoUsingHintInGame;
    I18n::TranslatedText textCurrentHintCount;
    I18n::TranslatedText hintSampleWord;
    Ui::ButtonElement buttonBack;
};

} // namespace Quibblix::Windows::Info
