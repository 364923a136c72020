/*
 * Types into WordEntry through a PracticeScreen as a player would, and checks the word shown, the
 * score, tooltips, sounds and letter buttons. A round starts either by opening the practice game,
 * whose letters are STRANGE, or through Deal with chosen letters. Pressing a letter hides its
 * button; Enter has the word judged and leaves it standing dimmed as the previous word, which the
 * next letter replaces and a backspace brings back for editing. The buttons are kept from one
 * round to the next. WordValidPitch is also tested on its own, with given times.
 */
#include "PracticeScreen.h"
#include "common/CommonHelper.h"
#include "common/Error.h"
#include "i18n/LanguageGuard.h"
#include "support/QStringPrinting.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

using namespace Quibblix::Game;
using namespace Qt::StringLiterals;
using Quibblix::Common::Languages;
using Quibblix::I18n::Trans;
using Audio = GameplayAudio;

namespace {

class WordEntryTest : public testing::Test {
protected:
    LanguageGuard english{Languages::English};
    PracticeScreen screen;
    WordEntry& entry = screen.Entry;

    // A fixed seed makes whatever is drawn at random the same in each run.
    void SetUp() override { Quibblix::Common::CommonHelper::Seed(7); }

    // Letters without a party, for the cases that need particular letters or an extra item.
    void Deal(const QString& letters, const QString& extra = QString())
    {
        // A dealt round knows just these words, so HOS, for one, can be typed from HOUSE but is
        // rejected as unknown.
        screen.Dictionary.Words = {u"HOUSE"_s, u"HOSE"_s, u"SHOE"_s, u"HE"_s, u"SEE"_s, u"ÁR"_s};
        entry.SetUpForRoundPlaying(letters, extra);
    }

    // Indexes follow the order of the dealt letters, with the extra item last: for HOUSE and 3,
    // index 5 is the multiplier.
    ButtonLetter& Button(int index) { return entry.LetterFolder.At(index); }

    // The letters in use by the current word, but in button order and not in the order typed.
    QString HiddenLetters()
    {
        QString hidden;
        for (const auto& button : entry.LetterFolder)
            if (!button->Visible)
                hidden += button->Text;
        return hidden;
    }
};

} // namespace

// RANG scores 4² = 16 and STRANGE 7² = 49. The second word comes three seconds after the first,
// soon enough to sound one semitone higher.
TEST_F(WordEntryTest, OfflineWordsScoreTheirLengthSquaredAndFlyUpWithRisingPitch)
{
    screen.Game.Open(QString(), PracticeScreen::Start);
    ASSERT_EQ(screen.Game.GetParty()->Letters(), u"STRANGE"_s);

    screen.Type(u"rang\n"_s, 100.0);
    EXPECT_EQ(screen.Me().RoundScore(), 16);
    EXPECT_EQ(screen.FoundWords, QStringList{u"RANG"_s});
    EXPECT_EQ(entry.FlyinWordTooltipText, u"RANG"_s);
    EXPECT_TRUE(entry.FlyinWordTooltip.Visible());
    EXPECT_FALSE(screen.Me().FoundLongestWord());

    screen.Type(u"strange\n"_s, 103.0);
    EXPECT_EQ(screen.Me().RoundScore(), 16 + 49);
    EXPECT_EQ(screen.Me().PartyScore(), 16 + 49);
    EXPECT_TRUE(screen.Me().FoundLongestWord());
    EXPECT_EQ(screen.Me().FoundWords, (QStringList{u"RANG"_s, u"STRANGE"_s}));
    EXPECT_EQ(screen.ScoreRefreshes, 2);

    // Played also holds the sounds of the letter presses, so the accepted words are picked out by
    // their clip.
    std::vector<float> pitches;
    for (const auto& [clip, pitch] : screen.Audio.Played)
        if (clip == Audio::WordValidAudio)
            pitches.push_back(pitch);
    ASSERT_EQ(pitches.size(), 2u);
    EXPECT_FLOAT_EQ(pitches[0], 1.0f);
    EXPECT_FLOAT_EQ(pitches[1], static_cast<float>(WordValidPitch::SEMITONE));
}

// Each case gets a fresh screen, so no found word or sound carries over. In the first case the 16
// points come from the first RANG; its repeat adds nothing. GNATS can be made from STRANGE but is
// not in the dictionary.
TEST_F(WordEntryTest, RejectedWordsShowTheirTooltipAndScoreNothing)
{
    struct Case {
        QString typed;
        Trans::Game text;
        QColor color;
        QStringList offeredAsUnknown;
        int score;
    };
    const Case cases[] = {
        {u"rang\nrang\n"_s, Trans::Game::WordAlreadyFound, WordEntry::ToolTipColors::Yellow, {}, 16},
        {u"a\n"_s, Trans::Game::WordTooShort, WordEntry::ToolTipColors::Red, {}, 0},
        {u"gnats\n"_s, Trans::Game::UnknownWord, WordEntry::ToolTipColors::Red, {u"GNATS"_s}, 0},
    };
    for (const Case& c : cases) {
        PracticeScreen fresh;
        fresh.Game.Open(QString(), PracticeScreen::Start);
        fresh.Type(c.typed);
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(fresh.Entry.WordTooltip.Text(), Trans::Get(c.text));
        // Without this, a text missing from the translations could pass as empty on both sides.
        EXPECT_FALSE(fresh.Entry.WordTooltip.Text().isEmpty());
        EXPECT_EQ(QColor(fresh.Entry.WordTooltip.Color()), c.color);
        EXPECT_TRUE(fresh.Entry.WordTooltip.Visible());
        EXPECT_EQ(fresh.Audio.Count(Audio::WordInvalidAudio), 1);
        EXPECT_EQ(fresh.UnknownWords, c.offeredAsUnknown);
        EXPECT_EQ(fresh.Me().RoundScore(), c.score);
        // The word stands dimmed and every letter is available again.
        EXPECT_TRUE(fresh.Entry.IsPreviousWordVisible());
        EXPECT_FALSE(fresh.Entry.ButtonEnter.Visible());
        EXPECT_NEAR(QColor(fresh.Entry.CurrentWordText.Color()).alphaF(), WordEntry::PREVIOUS_WORD_ALPHA, 0.01);
        for (const auto& button : fresh.Entry.LetterFolder)
            EXPECT_TRUE(button->Visible);
    }
}

// AT scores 2² = 4. It is still shown dimmed when S is typed, and S replaces it and does not
// extend it to ATS.
TEST_F(WordEntryTest, TwoLettersAreEnoughAndTheNextLetterStartsANewWord)
{
    screen.Game.Open(QString(), PracticeScreen::Start);
    screen.Type(u"at\n"_s);
    EXPECT_EQ(screen.Me().RoundScore(), 4);
    screen.Type(u"s"_s);
    EXPECT_EQ(entry.CurrentWordText.Text(), u"S"_s);
    EXPECT_FALSE(entry.IsPreviousWordVisible());
    EXPECT_TRUE(entry.ButtonEnter.Visible());
    EXPECT_EQ(QColor(entry.CurrentWordText.Color()).alphaF(), 1.0f);
}

// A found word is stored with its multiplier digit at the end, so the comparison has to ignore
// that digit; otherwise HOUSE could be scored a second time.
TEST_F(WordEntryTest, AWordFoundWithAMultiplierIsAlreadyFoundInItsBareForm)
{
    Deal(u"HOUSE"_s);
    screen.FoundWords = {u"HOUSE3"_s};
    screen.Type(u"house\n"_s);
    EXPECT_EQ(entry.WordTooltip.Text(), Trans::Get(Trans::Game::WordAlreadyFound));
}

// HOS is rejected and stays as the previous word, with its letters and multiplier free again. The
// first backspace then removes no letter: it takes the three letters back into use and makes the
// word editable, but leaves the multiplier on its button.
TEST_F(WordEntryTest, BackspaceRightAfterEnterRestoresTheWordWithoutItsMultiplier)
{
    Deal(u"HOUSE"_s, u"3"_s);
    screen.Type(u"hos"_s);
    ButtonLetter& multiplier = Button(5);
    ASSERT_EQ(multiplier.Type, ButtonLetter::Types::Multiplier);
    entry.ButtonLetter_Clicked(&multiplier);
    EXPECT_EQ(entry.MultiplierText.Text(), u"×3"_s);
    EXPECT_FALSE(entry.ButtonEnterText.Visible());
    entry.ButtonEnter_Clicked(100.0);
    ASSERT_EQ(entry.WordTooltip.Text(), Trans::Get(Trans::Game::UnknownWord));
    EXPECT_TRUE(multiplier.Visible) << "a rejected word gives its multiplier back";

    screen.Type(QString(WordEntry::BACKSPACE));
    EXPECT_EQ(entry.CurrentWordText.Text(), u"HOS"_s);
    EXPECT_EQ(entry.MultiplierText.Text(), QString());
    EXPECT_EQ(HiddenLetters(), u"HOS"_s);
    EXPECT_FALSE(entry.IsPreviousWordVisible());
    EXPECT_TRUE(entry.ButtonEnter.Visible());
    EXPECT_EQ(entry.ButtonBackspaceMode(), WordEntry::BackSpaceButtonMode::Backspace);
    EXPECT_FALSE(entry.WordTooltip.Visible()) << "the Enter button takes the tooltip's place";
}

// The multiplier was pressed last, so it goes first, before any letter.
TEST_F(WordEntryTest, BackspaceRemovesTheLastItemAndGivesItsButtonBack)
{
    Deal(u"HOUSE"_s, u"3"_s);
    screen.Type(u"ho"_s);
    entry.ButtonLetter_Clicked(&Button(5));
    screen.Type(QString(WordEntry::BACKSPACE));
    EXPECT_EQ(entry.MultiplierText.Text(), QString());
    EXPECT_TRUE(Button(5).Visible);
    EXPECT_EQ(entry.CurrentWordText.Text(), u"HO"_s);
    screen.Type(QString(2, WordEntry::BACKSPACE));
    EXPECT_EQ(entry.CurrentWordText.Text(), QString());
    EXPECT_FALSE(entry.ButtonBackspace.Visible());
    EXPECT_FALSE(entry.ButtonEnter.Visible());
    EXPECT_EQ(HiddenLetters(), QString());
    screen.Type(QString(WordEntry::BACKSPACE));
    // Three presses and three removals make a sound each; the fourth backspace finds nothing to
    // remove and stays silent.
    EXPECT_EQ(screen.Audio.Count(Audio::LetterAudio), 3 + 3) << "an empty word has nothing to remove";
}

// After Enter the accepted HOSE is the previous word, and a long press leaves it standing.
TEST_F(WordEntryTest, LongPressClearsTheWordButNotThePreviousOne)
{
    Deal(u"HOUSE"_s);
    screen.Type(u"hos"_s);
    entry.ButtonBackspace_LongClicked();
    EXPECT_EQ(entry.CurrentWordText.Text(), QString());
    EXPECT_EQ(HiddenLetters(), QString());
    EXPECT_FALSE(entry.ButtonBackspace.Visible());

    screen.Type(u"hose\n"_s);
    entry.ButtonBackspace_LongClicked();
    EXPECT_EQ(entry.CurrentWordText.Text(), u"HOSE"_s);
    EXPECT_TRUE(entry.IsPreviousWordVisible());
}

// Upper and lower case press the same button. Of the two E buttons, index 2 is taken before index
// 4.
TEST_F(WordEntryTest, TypedCharactersPressTheFirstShownMatchingButton)
{
    Deal(u"ÁRESE"_s);
    screen.Type(u"á"_s);
    EXPECT_EQ(entry.CurrentWordText.Text(), u"Á"_s);
    screen.Type(u"e"_s);
    EXPECT_FALSE(Button(2).Visible);
    EXPECT_TRUE(Button(4).Visible);
    screen.Type(u"E"_s);
    EXPECT_FALSE(Button(4).Visible);

    const size_t soundsBefore = screen.Audio.Played.size();
    // Both E buttons are hidden by now and the input holds neither R nor S, so no character may
    // change the word or make a sound.
    screen.Type(u"ex1☺ a"_s);
    EXPECT_EQ(entry.CurrentWordText.Text(), u"ÁEE"_s) << "no E is left, and nothing else matches";
    EXPECT_EQ(screen.Audio.Played.size(), soundsBefore);
}

// Line feed and carriage return both count as Enter, hence two calls.
TEST_F(WordEntryTest, EnterWithoutAWordGoesToTheRoundEndedWindow)
{
    Deal(u"HOUSE"_s);
    screen.Type(u"\n\r"_s);
    EXPECT_EQ(screen.EntersWithoutWord, 2);
    EXPECT_FALSE(entry.IsPreviousWordVisible());
}

// Checks both ways in, typing and the Enter button, as each has to respect the state of the round.
TEST_F(WordEntryTest, NothingIsTypedOutsideAPlayingRound)
{
    Deal(u"HOUSE"_s);
    screen.PlayingWithoutParty = false;
    screen.Type(u"he"_s);
    entry.ButtonEnter_Clicked(100.0);
    EXPECT_EQ(entry.CurrentWordText.Text(), QString());
    EXPECT_FALSE(entry.WordTooltip.Visible());
}

// The only U is the extra letter, so HOUSE holds it at index 2, and the decorated form marks it in
// lower case: HOuSE. Three backspaces remove E, S and U, which resets the index to −1. A
// multiplier is appended as a bare digit.
TEST_F(WordEntryTest, DecoratedWordMarksTheExtraLetterAndTheMultiplier)
{
    Deal(u"HOSE"_s, u"U"_s);
    EXPECT_EQ(Button(4).Type, ButtonLetter::Types::ExtraLetter);
    EXPECT_EQ(Button(4).BackgroundSource, Quibblix::Ui::Skins::Source::ButtonLetterExtraBackgroundColor);
    screen.Type(u"house"_s);
    EXPECT_EQ(entry.CurrentWordExtraLetterIndex(), 2);
    EXPECT_EQ(entry.GetCurrentWordDecorated(), u"HOuSE"_s);
    screen.Type(QString(3, WordEntry::BACKSPACE));
    EXPECT_EQ(entry.CurrentWordExtraLetterIndex(), -1) << "removing the extra letter forgets its place";
    EXPECT_EQ(entry.GetCurrentWordDecorated(), u"HO"_s);

    Deal(u"HOUSE"_s, u"3"_s);
    screen.Type(u"house"_s);
    entry.ButtonLetter_Clicked(&Button(5));
    EXPECT_EQ(entry.GetCurrentWordDecorated(), u"HOUSE3"_s);
}

TEST_F(WordEntryTest, AMultiplierSpentOnAnAcceptedWordStaysHiddenUntilTheNextRound)
{
    // Records the decorated word at the moment it is accepted, which works because the current
    // word and its multiplier are still in place when AddFoundWord is called.
    class Online : public PracticeScreen {
    public:
        QStringList Sent;
        void AddFoundWord() override { Sent.append(Entry.GetCurrentWordDecorated()); }
    } online;
    online.Dictionary.Words = {u"HOUSE"_s, u"SHOE"_s};
    online.Entry.SetUpForRoundPlaying(u"HOUSE"_s, u"3"_s);
    ButtonLetter& multiplier = online.Entry.LetterFolder.At(5);
    online.Type(u"house"_s);
    online.Entry.ButtonLetter_Clicked(&multiplier);
    online.Type(u"\n"_s);
    EXPECT_EQ(online.Sent, QStringList{u"HOUSE3"_s});
    EXPECT_EQ(online.Entry.FlyinWordTooltipText, u"HOUSE×3"_s);
    EXPECT_FALSE(multiplier.Visible);
    EXPECT_FALSE(multiplier.IsReusable);

    // Letters come back after each word, but a multiplier that helped an accepted word is marked
    // as not reusable. Neither another word nor the backspace that restores SHOE shows it again; a
    // new set-up does.
    online.Type(u"shoe\n"_s);
    EXPECT_FALSE(multiplier.Visible) << "not even after the next word";
    online.Entry.ButtonBackspace_Clicked();
    EXPECT_EQ(online.Entry.CurrentWordText.Text(), u"SHOE"_s);

    online.Entry.SetUpForRoundPlaying(u"HOUSE"_s, u"3"_s);
    EXPECT_TRUE(online.Entry.LetterFolder.At(5).Visible);
    EXPECT_TRUE(online.Entry.LetterFolder.At(5).IsReusable);
}

// The buttons are S, H, O, E, S, E. SEES takes the first free button for each letter: S at 0 as
// the first letter, E at 3, E at 5 and S at 4. A button is used once, so the repeated letters
// light different buttons.
TEST_F(WordEntryTest, HighlightLightsOneButtonPerLetterAndEnteringTheWordClearsIt)
{
    Deal(u"SHOESE"_s);
    entry.HighlightButtonLetters(u"SEES"_s);
    using H = ButtonLetter::Highlights;
    const H expected[] = {H::FirstLetter, H::None, H::None, H::OtherLetter, H::OtherLetter, H::OtherLetter};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Button(i).Highlight(), expected[i]) << i;
    EXPECT_EQ(Button(0).HighlightSource, Quibblix::Ui::Skins::Source::ButtonLetterTextHintFirst);
    EXPECT_EQ(Button(3).HighlightSource, Quibblix::Ui::Skins::Source::ButtonLetterTextHintRest);
    EXPECT_EQ(screen.Audio.Count(Audio::HintAudio), 1);

    // There is no button for X; it is skipped and the other letters still light up.
    entry.HighlightButtonLetters(u"HEX"_s);
    EXPECT_EQ(Button(1).Highlight(), H::FirstLetter);
    EXPECT_EQ(Button(3).Highlight(), H::OtherLetter);
    EXPECT_EQ(Button(0).Highlight(), H::None) << "a new highlight replaces the old one";

    entry.HighlightButtonLetters(u"SHOE"_s);
    screen.Type(u"shoe\n"_s);
    EXPECT_EQ(screen.Audio.Count(Audio::WordFoundAudio), 1);
    EXPECT_EQ(entry.HighlightedWord(), QString());
    for (const auto& button : entry.LetterFolder)
        EXPECT_EQ(button->Highlight(), H::None);
}

// Between 1 and 49 items are allowed, the extra one included: none, or 49 + 1 = 50, raises
// ERROR-6693, while 48 + 1 passes. Lower-case letters, a digit among the letters and a multiplier
// without any letter raise ERROR-8844.
TEST_F(WordEntryTest, LettersThatBreakTheRulesStopTheSetUp)
{
    struct Case {
        QString letters;
        QString extra;
        QString error;
    };
    const Case cases[] = {
        {QString(), QString(), u"ERROR-6693"_s},
        {u"house"_s, QString(), u"ERROR-8844"_s},
        {u"3HOUSE"_s, QString(), u"ERROR-8844"_s},
        {QString(49, u'A'), u"B"_s, u"ERROR-6693"_s},
        {QString(), u"3"_s, u"ERROR-8844"_s},
    };
    for (const Case& c : cases) {
        try {
            entry.InitAllButtonLetters(c.letters, c.extra);
            ADD_FAILURE() << c.letters.toStdString() << " was accepted";
        } catch (const Quibblix::Common::Error& error) {
            EXPECT_EQ(error.Message(), c.error) << c.letters.toStdString();
        }
    }
    EXPECT_NO_THROW(entry.InitAllButtonLetters(QString(48, u'A'), u"B"_s));
    EXPECT_EQ(entry.LetterFolder.Count(), 49);
}

// STRANGE creates seven buttons. HOUSE with U needs six of them and leaves one inactive; STRANGERS
// needs nine, so it takes back that one and creates two more.
TEST_F(WordEntryTest, ButtonsAreReusedFromRoundToRound)
{
    Deal(u"STRANGE"_s);
    QSet<const ButtonLetter*> first;
    for (const auto& button : entry.LetterFolder)
        first.insert(button.get());
    // Hides two buttons, so the check for visible buttons after the next deal has something to
    // prove.
    screen.Type(u"st"_s);

    Deal(u"HOUSE"_s, u"U"_s);
    EXPECT_EQ(entry.LetterFolder.Count(), 6);
    EXPECT_EQ(entry.LetterFolder.InactiveCount(), 1);
    for (const auto& button : entry.LetterFolder) {
        EXPECT_TRUE(first.contains(button.get()));
        EXPECT_TRUE(button->Visible) << "a new round shows every button";
    }
    EXPECT_EQ(entry.CurrentWordText.Text(), QString());

    Deal(u"STRANGERS"_s);
    EXPECT_EQ(entry.LetterFolder.CreatedCount(), 9);
    EXPECT_EQ(entry.LetterFolder.InactiveCount(), 0);
    EXPECT_EQ(entry.LettersInOriginalOrder(), u"STRANGERS"_s);
}

// One object runs through all steps, so their order matters. The gap allowed depends on word
// length: with five letters 6.4 seconds still continue the rise and 6.6 start over, while with two
// letters 2.7 seconds are already too long. A semitone is a factor of 2^(1/12), so two give
// 2^(2/12).
TEST(WordValidPitch, QuickSuccessiveWordsRiseASemitoneEach)
{
    struct Step {
        double nowSec;
        int length;
        int semitones;
    };
    const Step steps[] = {
        {1.0, 5, 0}, {7.0, 5, 1}, {13.4, 5, 2}, {20.0, 5, 0}, {20.1, 2, 1}, {22.8, 2, 0},
    };
    WordValidPitch pitch;
    for (const Step& step : steps)
        EXPECT_FLOAT_EQ(pitch.GetPitchForWordValidAudio(step.length, step.nowSec),
                        static_cast<float>(std::pow(2.0, step.semitones / 12.0)))
            << step.nowSec;
}
