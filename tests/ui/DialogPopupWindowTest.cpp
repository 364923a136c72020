/*
 * Checks a popup that asks a question and runs one of two actions as the answer. Each test shows
 * the dialog over an open menu, then answers by button, by Escape or by closing it, and reads the
 * collected answers and which windows are still shown. The dialog's texts come from the current
 * language, a global setting, and from the values passed when it is shown. Calls that leave out
 * the answers are expected to throw.
 */
#include "WindowTestSupport.h"
#include "common/Error.h"
#include "i18n/Trans.h"
#include "ui/DialogPopupWindow.h"

#include <gtest/gtest.h>

using namespace Quibblix::Ui;
using namespace Quibblix::Test;
using Quibblix::I18n::TranslatedText;
using namespace Qt::StringLiterals;

namespace {

class DialogPopupWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language outlives a single test, so it is set before the dialog is shown and its
        // English texts are compared.
        Quibblix::I18n::Trans::SetCurrentLanguage(Quibblix::Common::Languages::English);
        menu.ShowPopup(nullptr);
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const TranslatedText* text : dialog.Texts)
            texts.append(text->Text());
        return texts;
    }

    SteppedLoop loop;
    EscHandlerWindow menu{loop};
    // The translations are listed as Hungarian, English, German and Spanish. In the second text,
    // {0} and {1} stand for the values given to ShowPopup.
    DialogPopupWindow dialog{loop,
                             {new TranslatedText({u"Kilépsz?"_s, u"Quit?"_s, u"Beenden?"_s, u"¿Salir?"_s}),
                              new TranslatedText({u"{0} pont"_s, u"You have {0} points and {1} stars."_s, u"{0}"_s, u"{0}"_s})},
                             new ButtonElement(u"ButtonOK"_s, {u"Igen"_s, u"Yes"_s, u"Ja"_s, u"Sí"_s}),
                             new ButtonElement(u"ButtonCancel"_s)};
    QStringList answers;
};

TEST_F(DialogPopupWindowTest, EscapeAnswersCancelAndOnlyThePopupCloses)
{
    dialog.ShowPopup(&menu, [this] { answers << u"ok"_s; }, [this] { answers << u"cancel"_s; });
    loop.StepFrames();
    loop.PressEscapeAndStep();
    EXPECT_EQ(answers, QStringList{u"cancel"_s});
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(menu.IsShown());
}

TEST_F(DialogPopupWindowTest, EachButtonClosesThenRunsItsActionOnce)
{
    // Starts as true, so the check below fails both when the action never runs and when it runs
    // while the dialog is still open.
    bool shownWhileRunning = true;
    dialog.ShowPopup(&menu, [&] { shownWhileRunning = dialog.IsShown(); answers << u"ok"_s; }, [this] { answers << u"cancel"_s; });
    dialog.ButtonOK->Click();
    EXPECT_EQ(answers, QStringList{u"ok"_s});
    EXPECT_FALSE(shownWhileRunning);
    // The answer is used up: closing again runs nothing.
    dialog.Close();
    EXPECT_EQ(answers, QStringList{u"ok"_s});

    dialog.ShowPopup(&menu, [this] { answers << u"ok"_s; }, [this] { answers << u"cancel"_s; });
    dialog.ButtonCancel->Click();
    EXPECT_EQ(answers, (QStringList{u"ok"_s, u"cancel"_s}));
}

TEST_F(DialogPopupWindowTest, TextsAreFilledWithTheQuestionsValues)
{
    // The values go in by position: 12 replaces {0} and 3 replaces {1}. The first text has no
    // placeholder and stays as it is.
    dialog.ShowPopup(&menu, {12, 3});
    EXPECT_EQ(Texts(), (QStringList{u"Quit?"_s, u"You have 12 points and 3 stars."_s}));
    // Without actions a button still closes the question.
    dialog.ButtonOK->Click();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(menu.IsShown());
}

TEST_F(DialogPopupWindowTest, ShownAfterALanguageChangeItSpeaksTheNewLanguage)
{
    Quibblix::I18n::Trans::SetCurrentLanguage(Quibblix::Common::Languages::Deutsch);
    dialog.ShowPopup(&menu, {1, 2});
    EXPECT_EQ(Texts()[0], u"Beenden?"_s);
    EXPECT_EQ(dialog.ButtonOK->Label()->Text(), u"Ja"_s);
    // Puts the global language back, since tests outside this fixture may not set it themselves.
    Quibblix::I18n::Trans::SetCurrentLanguage(Quibblix::Common::Languages::English);
}

TEST_F(DialogPopupWindowTest, AnActionMayAskTheQuestionAgain)
{
    // The OK action shows the same dialog again while the first click is still being handled. The
    // new question must survive the end of that click, and closing it then counts as its cancel
    // answer.
    dialog.ShowPopup(&menu, [this] { dialog.ShowPopup(&menu, nullptr, [this] { answers << u"second cancel"_s; }); }, nullptr);
    dialog.ButtonOK->Click();
    EXPECT_TRUE(dialog.IsShown());
    dialog.Close();
    EXPECT_EQ(answers, QStringList{u"second cancel"_s});
}

TEST_F(DialogPopupWindowTest, TheFormsWithoutAnswersAreRefused)
{
    struct Case {
        const char* name;
        std::function<void()> show;
        QString error;
    };
    // The error depends on the arguments and not on the way of showing: a caller alone gives 8375,
    // a caller with a new parent gives 8376.
    const Case cases[] = {
        {"caller only", [this] { dialog.ShowPopup(&menu); }, u"ERROR-8375"_s},
        {"caller and new parent", [this] { dialog.ShowPopup(&menu, &menu); }, u"ERROR-8376"_s},
        {"in place of the caller", [this] { dialog.Show(&menu); }, u"ERROR-8375"_s},
        {"in place of the caller, with a new parent", [this] { dialog.Show(&menu, &menu); }, u"ERROR-8376"_s},
    };
    for (const Case& c : cases) {
        try {
            c.show();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Quibblix::Common::Error& error) {
            EXPECT_EQ(error.Message(), c.error) << c.name;
        }
        // A refused call must throw before it changes anything, so the dialog stays hidden and the
        // menu stays open.
        EXPECT_FALSE(dialog.IsShown()) << c.name;
        EXPECT_TRUE(menu.IsShown()) << c.name;
    }
}

TEST_F(DialogPopupWindowTest, AHiddenOrDisabledButtonDoesNotAnswer)
{
    dialog.ShowPopup(&menu, [this] { answers << u"ok"_s; }, nullptr);
    // The two conditions are tried one at a time: first visible but disabled, then enabled but
    // hidden.
    dialog.ButtonOK->SetInteractable(false);
    dialog.ButtonOK->Click();
    dialog.ButtonOK->SetInteractable(true);
    dialog.ButtonOK->SetVisible(false);
    dialog.ButtonOK->Click();
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_TRUE(dialog.IsShown());
}

} // namespace
