/*
 * Declares a window that QML reads through properties while C++ holds the state. The elements and
 * texts are members handed out as pointers that never change, so those properties are constant;
 * the highlight flag is a plain value and needs its change signal. Two things can outlast a single
 * call: a running hint count, held in an optional and belonging with the per-frame Update, and an
 * add that waits for the dictionary.
 */
#pragma once

#include "i18n/TranslatedText.h"
#include "lobby/FormErrors.h"
#include "lobby/WindowButton.h"
#include "ui/DialogPopupWindow.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/InputFieldElement.h"
#include "ui/elements/ListElement.h"
#include "ui/elements/TextElement.h"

#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace Quibblix::Root {
// Named without its header because the window stores just a reference to it; a source file that
// calls into it needs the full definition.
class ProgramGlobal;
}

namespace Quibblix::Windows::WatchedWords {

// The words the player wants pointed out whenever a round's letters allow them: watching one
// costs a hint per letter, checked here first and then by the server; removing one gives nothing
// back. After a purchase the hint counter counts down to the new count, one pulse per hint.
class WatchedWordsWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The watched-words window is made by the scene")
    Q_PROPERTY(Quibblix::Ui::TextElement* AvailableHintCountText READ AvailableHintCountText CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonAdd READ ButtonAdd CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* WordInputField READ WordInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ListElement* WatchedWordList READ WatchedWordList CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonHints READ ButtonHints CONSTANT)
    Q_PROPERTY(bool hintsButtonHighlighted READ HintsButtonHighlighted NOTIFY hintsButtonHighlightedChanged)
    Q_PROPERTY(double highlightDurationSec READ HighlightDurationSec CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClose READ ButtonClose CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* DescriptionText READ DescriptionText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelWord READ LabelWord CONSTANT)
    // What a screen reader says for a row's cross, before the row's word.
    Q_PROPERTY(Quibblix::I18n::TranslatedText* SpokenRemove READ SpokenRemove CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* NoWatchedWordsText READ NoWatchedWordsText CONSTANT)
    // Under the add button; the other two errors mark the input field.
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessageNotEnoughHints READ NotEnoughHintsText CONSTANT)
public:
    // The inline static gives the whole program one string, with no separate definition in a
    // source file.
    static inline const QString TOOLTIPID = QStringLiteral("WatchedWord");
    // One pulse of the hints button's highlight.
    static constexpr double HIGHLIGHT_DURATION_SEC = 0.35;

    // The root is kept by reference, so it has to outlive the window. With no parent given, the
    // caller has to see to the window's deletion.
    WatchedWordsWindow(Root::ProgramGlobal& root, Ui::FrameLoop& loop, QObject* parent = nullptr);

    using EscHandlerWindow::Show;
    // This override would hide the base's other Show overloads from callers of this class, which
    // is why the using-declaration above brings them back.
    void Show(EscHandlerWindow* caller) override;
    void ReShow(EscHandlerWindow* closedChild) override;
    void Refresh();
    void Update(const Ui::Frame& frame) override;

    // Not marked Q_INVOKABLE, so QML cannot call it by name as it can the row handler below; the
    // call has to come from C++.
    void ButtonAdd_Clicked();
    // A row's remove button.
    Q_INVOKABLE void ButtonRemove_Clicked(int row);

    // Dereferences a pointer that has no default value in this class, so it must be set before the
    // first call.
    Ui::DialogPopupWindow& DeleteWatchedWordPopupWindow() { return *deleteWatchedWordPopupWindow; }
    // This text and the already-watched one have no property, so QML gets no access to them
    // through this window.
    I18n::TranslatedText& ErrorMessageUnknownWord() { return errorMessageUnknownWord; }
    I18n::TranslatedText& ErrorMessageNotEnoughHints() { return errorMessageNotEnoughHints; }
    I18n::TranslatedText& ErrorMessageWordAlreadyWatched() { return errorMessageWordAlreadyWatched; }
    bool CounterAnimationRunning() const { return counterAnimation.has_value(); }

    // The getters here return addresses of members: the window keeps ownership, and the pointers
    // are valid just as long as it lives.
    Ui::TextElement* AvailableHintCountText() { return &availableHintCountText; }
    Ui::ButtonElement* ButtonAdd() { return &buttonAdd; }
    Ui::InputFieldElement* WordInputField() { return &wordInputField; }
    Ui::ListElement* WatchedWordList() { return &watchedWordList; }
    Ui::ButtonElement* ButtonHints() { return &buttonHints; }
    bool HintsButtonHighlighted() const { return hintsButtonHighlighted; }
    // A property needs a member function to read, so this passes the class constant on to QML.
    double HighlightDurationSec() const { return HIGHLIGHT_DURATION_SEC; }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* DescriptionText() { return &descriptionText; }
    I18n::TranslatedText* LabelWord() { return &labelWord; }
    I18n::TranslatedText* SpokenRemove() { return &spokenRemove; }
    I18n::TranslatedText* NoWatchedWordsText() { return &noWatchedWordsText; }
    // The same text as ErrorMessageNotEnoughHints(), as a pointer for the property. It needs its
    // own name because C++ cannot overload on the return type alone.
    I18n::TranslatedText* NotEnoughHintsText() { return &errorMessageNotEnoughHints; }

Q_SIGNALS:
    // Carries no value: bindings read the flag again when it arrives, so the flag must be changed
    // before the signal is emitted.
    void hintsButtonHighlightedChanged();
    void wordFieldFocused();

private:
    // No field has a default, so whoever starts a count has to fill in all four. Buying a
    // five-letter word with 12 hints, for example, runs from 12 to a target of 7 in five pulses.
    struct CounterAnimation {
        int Shown;
        int Target;
        int Step;
        double WaitSec;
    };

    void ResetInput();
    void WordInputField_Changed();
    void RebuildList();
    void MarkInput(I18n::TranslatedText& message);
    void SetHighlight(bool on);
    void StartCounterAnimation(int from, int to);
    void Remove(const QString& word);
    // Upper-cases on reading and leaves the field's text as typed, so "tree" and "Tree" both give
    // "TREE". Qt converts by fixed rules here, not by the player's locale.
    QString TypedWord() const { return wordInputField.Text().toUpper(); }

    Root::ProgramGlobal& root;
    // Elements held by value are destroyed before the QObject base deletes its remaining children,
    // so having this window as parent does not delete them twice.
    Ui::TextElement availableHintCountText{QStringLiteral("AvailableHintCountText"), this};
    Ui::ButtonElement buttonAdd;
    Ui::InputFieldElement wordInputField{QStringLiteral("WordInputField"), this};
    Ui::ListElement watchedWordList{QStringLiteral("WatchedWordList"), this};
    Lobby::WindowButton buttonHints;
    Ui::ButtonElement buttonClose;
    Ui::DialogPopupWindow* deleteWatchedWordPopupWindow;
    I18n::TranslatedText headerText;
    I18n::TranslatedText descriptionText;
    I18n::TranslatedText labelWord;
    I18n::TranslatedText spokenRemove;
    I18n::TranslatedText noWatchedWordsText;
    I18n::TranslatedText errorMessageUnknownWord;
    I18n::TranslatedText errorMessageNotEnoughHints;
    I18n::TranslatedText errorMessageWordAlreadyWatched;
    // Stands after the three error texts, so it is built after them and destroyed before them.
    Lobby::FormErrors errors;
    bool hintsButtonHighlighted = false;
    // Empty means that no count is running, which is what CounterAnimationRunning() reports.
    std::optional<CounterAnimation> counterAnimation;
    // An add asked for while the dictionary was still loading, made once it has loaded.
    bool addWaitsForDictionary = false;
};

} // namespace Quibblix::Windows::WatchedWords
