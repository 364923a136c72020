/*
 * Asks the user to confirm some statements about an unknown word before handing it to the caller's
 * action. Opening stores the word and the action and clears the toggles; Submit checks the
 * toggles, closes the popup and runs the action. The toggles of all languages are made once, and a
 * reset shows those of the session's language.
 */
#include "windows/unknownwords/SubmitUnknownWordPopupWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Error.h"
#include "i18n/Trans.h"
#include "windows/unknownwords/UnknownWordsTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::UnknownWords {

SubmitUnknownWordPopupWindow::SubmitUnknownWordPopupWindow(Root::ProgramGlobal& root, Ui::FrameLoop& loop, QObject* parent)
    : EscHandlerWindow(loop, parent),
      root(root),
      textUnknownWord(UnknownWordsTranslations(u"TextUnknownWord"_s), this),
      buttonSubmit(u"ButtonSubmit"_s, UnknownWordsTranslations(u"ButtonSubmit"_s), this),
      buttonCancel(u"ButtonCancel"_s, UnknownWordsTranslations(u"ButtonCancel"_s), this)
{
    setObjectName(u"SubmitUnknownWordPopupWindow"_s);
    textUnknownWord.setObjectName(u"TextUnknownWord"_s);
    // The later code uses toggleIDontCare and toggleTrusted without a null check, so the name list
    // must contain a name with each of the two prefixes.
    for (const QString& name : ConfirmationToggleNames()) {
        auto* toggle = new Ui::ToggleElement(name, UnknownWordsTranslations(name), this);
        toggle->setObjectName(name);
        toggles.append(toggle);
        if (name.startsWith(u"ToggleIDontCare"_s))
            toggleIDontCare = toggle;
        if (name.startsWith(u"ToggleTrustedUnknownWordSubmitter"_s))
            toggleTrusted = toggle;
    }
    connect(toggleTrusted, &Ui::ToggleElement::toggled, this, &SubmitUnknownWordPopupWindow::ToggleTrusted_Changed);
    for (Ui::ToggleElement* toggle : toggles)
        if (toggle != toggleTrusted)
            connect(toggle, &Ui::ToggleElement::toggled, &root, &Root::ProgramGlobal::PlayButtonAudio);
    connect(&buttonSubmit, &Ui::ButtonElement::clicked, this, &SubmitUnknownWordPopupWindow::ButtonSubmit_Clicked);
    connect(&buttonCancel, &Ui::ButtonElement::clicked, this, &SubmitUnknownWordPopupWindow::Close);
}

void SubmitUnknownWordPopupWindow::ShowPopup(EscHandlerWindow* caller, const QString& unknownWord, SubmitAction action)
{
    EscHandlerWindow::ShowPopup(caller, nullptr);
    textUnknownWord.SetStringFormatParameters({unknownWord});
    I18n::Trans::RefreshTranslatedTextsUnder(this);
    word = unknownWord;
    submit = std::move(action);
    // Clears what was ticked for an earlier word and takes up the current language and trust flag.
    ResetToggles(false);
}

// The popup can't work without a word and an action, so the inherited ways of opening it, here and
// below, raise an error.
void SubmitUnknownWordPopupWindow::Show(EscHandlerWindow*) { throw Common::Error(u"ERROR-1067"_s); }
void SubmitUnknownWordPopupWindow::Show(EscHandlerWindow*, EscHandlerWindow*) { throw Common::Error(u"ERROR-1067"_s); }
void SubmitUnknownWordPopupWindow::ShowPopup(EscHandlerWindow*) { throw Common::Error(u"ERROR-1068"_s); }
void SubmitUnknownWordPopupWindow::ShowPopup(EscHandlerWindow*, EscHandlerWindow*) { throw Common::Error(u"ERROR-1068"_s); }

void SubmitUnknownWordPopupWindow::ResetToggles(bool on)
{
    const QString code = Common::LanguageIsoCode(Root::Session::Language());
    for (Ui::ToggleElement* toggle : toggles) {
        toggle->SetChecked(on);
        // Visibility depends on the toggle's name containing the language code, so a new toggle
        // must carry the code of the languages it is for.
        toggle->SetVisible(toggle->objectName().contains(code));
    }
    const bool trusted = Root::Session::UserProfile().TrustedUnknownWordSubmitter();
    // A user without the trusted flag sees this toggle dimmed to half opacity and can't flip it.
    toggleTrusted->SetInteractable(trusted);
    const double opacity = trusted ? 1.0 : 0.5;
    if (opacity != trustedLabelOpacity) {
        trustedLabelOpacity = opacity;
        Q_EMIT trustedLabelOpacityChanged();
    }
}

void SubmitUnknownWordPopupWindow::ToggleTrusted_Changed(bool on)
{
    root.PlayButtonAudio();
    ResetToggles(on);
    // The reset ticked this one as well, but it must be off for a submission, so one flip of the
    // trusted toggle leaves the confirmations complete. Flipping it back clears them all.
    if (on)
        toggleIDontCare->SetChecked(false);
}

bool SubmitUnknownWordPopupWindow::ConfirmationsComplete() const
{
    for (const Ui::ToggleElement* toggle : toggles) {
        if (toggle == toggleTrusted || !toggle->Visible())
            continue;
        // An ordinary toggle fails when unchecked (false equals false), and toggleIDontCare fails
        // when checked (true equals true). Hidden toggles of other languages were skipped above,
        // as they could not be ticked.
        if (toggle->Checked() == (toggle == toggleIDontCare))
            return false;
    }
    return true;
}

void SubmitUnknownWordPopupWindow::ButtonSubmit_Clicked()
{
    if (!ConfirmationsComplete()) {
        root.PlayErrorAudio();
        return;
    }
    root.PlayButtonAudio();
    // Copies are taken because the action may open this popup again, which would replace both
    // members while the action is still running.
    const SubmitAction action = submit;
    const QString submitted = word;
    CloseSilently();
    // With an empty action the popup just closes.
    if (action)
        action(submitted);
}

} // namespace Quibblix::Windows::UnknownWords
