/*
 * Plays practice rounds on the full game scene with keys, clicks and stepped time, and checks the
 * outcome in the controller as well as in the texts and colours the view draws. Tests go through
 * OpenPractice, which needs the dictionary SetUp waits for; input changes the controller, and
 * Frame or Frames lets the view follow. States that practice does not reach by itself are set on
 * the screen's own Party and applied with RefreshUIBecauseNewPartyState. The fixture dictionary
 * fixes the letters, so scores and counts can be literals; the last class plays on the generated
 * dictionary instead.
 */
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "game/LetterLayout.h"
#include "i18n/Trans.h"
#include "support/AccessibleNames.h"
#include "support/SceneFixture.h"
#include "ui/Skin.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using GameScreen::OfflineGameController;
using I18n::Trans;

// The real game scene on a fresh English device whose dictionary holds the words of TRAINERS and
// no other long word, so that every practice round deals these letters. The frame loop and the
// UTC clock are stepped by hand.
class GameScreenViewTest : public SceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup;
        setup.Device.UtcNow = QDateTime(QDate(2026, 12, 23), QTime(20, 0), Qt::UTC);
        // When this is false the folder keeps the default of the setup, and that is how the
        // derived class at the end gets the generated dictionary.
        if (UseFixtureDictionary())
            setup.Device.PackagedFolder = FixturePath(u"game"_s);
        setup.WindowSize = QSize(430, 800);
        setup.ScreenshotFolder = u"game"_s;
        return setup;
    }

    void SetUp() override
    {
        SceneTest::SetUp();
        // The pointer leads into the scene that the base SetUp has just built, so it can be taken
        // only after that call and is valid only as long as the scene.
        game = &scene->OfflineGameController();
        ASSERT_TRUE(fixture->WaitForDictionary());
    }

    virtual bool UseFixtureDictionary() const { return true; }

    // Tiles are named by this prefix and their letter. A pressed tile is hidden and so left out:
    // TRAINERS gives 8, and 4 once star is typed.
    QList<QQuickItem*> VisibleTiles() const { return fixture->View().VisibleItemsNamedFrom(u"ButtonLetter_"_s); }

    // The click goes to the login window, so that window must be showing, as it is at the start
    // and after the game screen has closed. A failing ASSERT in here returns from this helper
    // only, not from the test that called it.
    void OpenPractice()
    {
        Click(ItemOf(scene->LoginWindow().ButtonOfflineGame()));
        ASSERT_TRUE(game->Visible());
        ASSERT_NE(game->GetParty(), nullptr);
        Frame();
    }

    void Enter() const { Press(Qt::Key_Return); }

    int RoundScore() const { return game->GetUser()->RoundScore(); }

    OfflineGameController* game = nullptr;
};

TEST_F(GameScreenViewTest, TheOfflineButtonOpensAPracticeRoundOfTheDictionarysLetters)
{
    OpenPractice();
    EXPECT_FALSE(scene->LoginWindow().Visible());
    EXPECT_EQ(game->GetParty()->Letters(), u"TRAINERS"_s);
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundPlaying);
    EXPECT_EQ(game->RoundText(), Trans::Get(Trans::Game::HeaderOfflinePractice));
    EXPECT_EQ(Item(u"RoundText"_s)->property("text").toString(), game->RoundText());
    EXPECT_EQ(Item(u"Clock"_s)->property("text").toString(), u"1:30"_s);
    EXPECT_EQ(game->ClockText(), u"1:30"_s);
    EXPECT_EQ(VisibleTiles().size(), 8);
    EXPECT_EQ(game->HintCount(), 3);
    // Without an account the player has the practice name.
    EXPECT_TRUE(game->ScoreBoardText().contains(Trans::Get(Trans::Game::DefaultUserNameForOfflineGame)));
}

TEST_F(GameScreenViewTest, APracticeRoundPlayedByKeyboard)
{
    OpenPractice();

    Type(u"star"_s);
    EXPECT_EQ(game->WordEntry().CurrentWordText.Text(), u"STAR"_s);
    EXPECT_EQ(VisibleTiles().size(), 4) << "pressed letters are hidden";
    Enter();
    EXPECT_EQ(RoundScore(), 16) << "a word scores its length squared";
    EXPECT_TRUE(game->FlyingWordElement()->Visible());
    EXPECT_EQ(VisibleTiles().size(), 8);
    Frames(2.1);
    EXPECT_FALSE(game->FlyingWordElement()->Visible());
    EXPECT_TRUE(game->FoundWordsText().contains(u"STAR"_s)) << "the word joins the list once it has flown";
    EXPECT_EQ(Item(u"FoundWordsText"_s)->property("text").toString(), game->FoundWordsWithPointsElement()->Text())
        << "the view draws the list with each word's points";

    struct Verdict {
        QString typed;
        Trans::Game tooltip;
    };
    // Each of the three words is refused for another reason, and none may change the score of 16.
    for (const Verdict& verdict : {Verdict{u"star"_s, Trans::Game::WordAlreadyFound},
                                   Verdict{u"a"_s, Trans::Game::WordTooShort},
                                   Verdict{u"tsar"_s, Trans::Game::UnknownWord}}) {
        const Ui::TextElement& tooltip = game->WordEntry().WordTooltip;
        // The bubble may still be visible from the verdict before, so Visible alone would not
        // prove that this one showed it. The spy is set up before the typing and catches the
        // change itself.
        QSignalSpy shows(&tooltip, &Ui::TextElement::visibleChanged);
        Type(verdict.typed);
        Enter();
        EXPECT_TRUE(tooltip.Visible()) << verdict.typed.toStdString();
        EXPECT_FALSE(shows.isEmpty()) << "every verdict shows the bubble anew, so that its fade restarts";
        EXPECT_EQ(tooltip.Text(), Trans::Get(verdict.tooltip)) << verdict.typed.toStdString();
    }
    EXPECT_EQ(RoundScore(), 16);

    Type(u"Trainers"_s);
    Enter();
    EXPECT_EQ(RoundScore(), 16 + 64);
    EXPECT_TRUE(game->GetUser()->FoundLongestWord());

    // Typing something that matches no letter does nothing.
    Type(u"xq\u00e9"_s);
    // None of x, q and é is on a tile, so the entered word stays in the row. A letter that
    // matches, like the r of rat below, begins a new word instead.
    EXPECT_EQ(game->WordEntry().CurrentWordText.Text(), u"TRAINERS"_s);
    EXPECT_TRUE(game->WordEntry().IsPreviousWordVisible());

    Type(u"rat"_s);
    Enter();
    EXPECT_TRUE(game->WordEntry().IsPreviousWordVisible());
    // Backspace has two meanings, told apart by IsPreviousWordVisible. While that is true it
    // brings RAT back whole, and once it is false it deletes the T and leaves RA.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(game->WordEntry().CurrentWordText.Text(), u"RAT"_s) << "backspace right after Enter brings the word back";
    EXPECT_FALSE(game->WordEntry().IsPreviousWordVisible());
    Press(Qt::Key_Backspace);
    EXPECT_EQ(game->WordEntry().CurrentWordText.Text(), u"RA"_s);

    LongPress(Item(u"ButtonBackspace"_s));
    EXPECT_EQ(game->WordEntry().CurrentWordText.Text(), QString()) << "a long press clears the word";
    EXPECT_EQ(VisibleTiles().size(), 8);
    // STAR, TRAINERS and RAT give 16 + 64 + 9 = 89. Bringing RAT back and clearing it takes none
    // of its points away.
    EXPECT_EQ(RoundScore(), 16 + 64 + 9);
}

// What the word row and the letters show is decided in the controller; the view only draws it.
// TRAINERS allows the fixture's 64 words, worth 1018 points in practice (length squared each).
TEST_F(GameScreenViewTest, TheProgressCountsEveryAcceptedWordAndTheListShowsWhatEachScored)
{
    OpenPractice();
    const GameScreen::RoundProgress& progress = *game->RoundProgressElement();
    const auto shown = [&](const QString& name) { return Item(name)->property("text").toString(); };
    ASSERT_TRUE(Item(u"RoundProgress"_s)->isVisible());
    EXPECT_EQ(shown(u"ProgressWords"_s), u"Words: 0/64"_s);
    EXPECT_EQ(shown(u"ProgressScore"_s), u"Score: 0/1018"_s);

    struct Entry {
        QString typed;
        int points;
    };
    // The test keeps its own count and score and compares controller and view with them after
    // every entry. The score runs 16, 16, 80, 80, 89, and the count ends at 3 because tsar and the
    // second star are refused.
    int found = 0;
    int score = 0;
    for (const Entry& entry : {Entry{u"star"_s, 16}, Entry{u"tsar"_s, 0}, Entry{u"trainers"_s, 64},
                               Entry{u"star"_s, 0}, Entry{u"ear"_s, 9}}) {
        // Kept because a refused word must leave the old text alone, not only keep it hidden.
        const QString pointsBefore = progress.PointsText();
        Type(entry.typed);
        Enter();
        Frame();
        if (entry.points > 0) {
            ++found;
            score += entry.points;
            EXPECT_EQ(shown(u"WordPoints"_s), u"+%1"_s.arg(entry.points));
            EXPECT_TRUE(Item(u"WordPoints"_s)->isVisible()) << "the points stand beside the word just accepted";
            if (entry.typed == u"ear"_s)
                Screenshot(u"round-progress"_s);
        } else {
            EXPECT_FALSE(progress.PointsVisible()) << "a refused word scores nothing: " << entry.typed.toStdString();
            EXPECT_EQ(progress.PointsText(), pointsBefore);
        }
        EXPECT_EQ(progress.Found(), found) << entry.typed.toStdString();
        EXPECT_EQ(progress.Score(), score);
        EXPECT_EQ(progress.Score(), RoundScore()) << "the progress shows the round's own score";
        EXPECT_EQ(shown(u"ProgressWords"_s), u"Words: %1/64"_s.arg(found));
        EXPECT_EQ(shown(u"ProgressScore"_s), u"Score: %1/1018"_s.arg(score));
        // The points have to fade before the next entry. Otherwise a refused word could not be
        // told from an accepted one whose points are still on show.
        Frames(GameScreen::RoundProgress::POINTS_SHOWN_SEC);
        EXPECT_FALSE(progress.PointsVisible()) << "and fade";
        Frames(1);
    }
    static const QRegularExpression tags(u"<[^>]*>"_s);
    // Word and points are joined by U+202F, a narrow no-break space, so a line break cannot part
    // them. The markup is removed first, since only the text is compared.
    EXPECT_EQ(shown(u"FoundWordsText"_s).remove(tags), u"STAR\u202F16, TRAINERS\u202F64, EAR\u202F9"_s);
    EXPECT_EQ(QString(game->FoundWordsText()).remove(tags), u"STAR, TRAINERS, EAR"_s) << "the list's own text stays";
    Screenshot(u"round-progress-list"_s);

    // The next round counts afresh.
    Frames(91);
    // A practice round lasts 90 s, so stepping 91 s passes its end however little was played
    // before.
    ASSERT_EQ(game->GetParty()->State(), Party::States::RoundEnded);
    EXPECT_EQ(shown(u"ProgressWords"_s), u"Words: 3/64"_s) << "the ended round's count stays in sight";
    Click(u"ButtonContinue"_s);
    EXPECT_EQ(shown(u"ProgressWords"_s), u"Words: 0/64"_s);
    EXPECT_EQ(shown(u"ProgressScore"_s), u"Score: 0/1018"_s);
}

TEST_F(GameScreenViewTest, APracticeOfGivenWordsDealsTheirLettersAndCountsOnlyThem)
{
    OpenPractice();
    game->PracticeWords(u"RATES"_s, {u"RAINS"_s, u"TRAINERS"_s});
    EXPECT_EQ(game->GetParty()->Letters(), u"TRAINERS"_s) << "no word of the list can be made of the letters";

    // From the window of an ended round, as its review asks, with the words as it lists them:
    // decorated, in any case, twice; RAINS needs letters that RATES lacks.
    Type(u"star"_s);
    Enter();
    Frames(91);
    ASSERT_TRUE(game->RoundEndedStateElement()->Visible());
    game->PracticeWords(u"RATES2"_s, {u"stare"_s, u"TEARS"_s, u"eAT1"_s, u"RAINS"_s, u"TEARS"_s});
    Frame();
    EXPECT_FALSE(game->RoundEndedStateElement()->Visible());
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundPlaying);
    EXPECT_EQ(RoundScore(), 0);
    EXPECT_EQ(game->FoundWordsText(), QString());
    const auto shown = [&](const QString& name) { return Item(name)->property("text").toString(); };
    ASSERT_EQ(game->GetParty()->Letters(), u"RATES"_s) << "the multiplier is no letter";
    QString tileLetters;
    // std::size of the literal counts its terminator too, so one less is the length of the prefix,
    // and what remains of the name is the letter.
    for (const QQuickItem* tile : VisibleTiles())
        tileLetters += tile->objectName().mid(int(std::size(u"ButtonLetter_")) - 1);
    // The tiles come in no promised order, so their letters are sorted before they are compared.
    std::sort(tileLetters.begin(), tileLetters.end());
    EXPECT_EQ(tileLetters, u"AERST"_s);
    EXPECT_EQ(game->ClockText(), u"1:30"_s);
    EXPECT_EQ(game->HintCount(), 3);
    // Of the five entries RAINS drops out and the second TEARS counts for nothing. STARE, TEARS
    // and EAT remain, worth 25 + 25 + 9 = 59 points.
    EXPECT_EQ(shown(u"ProgressWords"_s), u"Words: 0/3"_s);
    EXPECT_EQ(shown(u"ProgressScore"_s), u"Score: 0/59"_s);
    EXPECT_TRUE(game->CanPracticeWords());

    Type(u"tears"_s);
    Enter();
    Type(u"rate"_s);
    Enter();
    Frame();
    EXPECT_TRUE(game->MyFoundWords().contains(u"RATE"_s)) << "a valid word outside the list is still accepted";
    EXPECT_EQ(RoundScore(), 25) << "but only TEARS scores";
    EXPECT_EQ(shown(u"ProgressWords"_s), u"Words: 1/3"_s);
    EXPECT_EQ(shown(u"ProgressScore"_s), u"Score: 25/59"_s);
    // RATE was entered last. It is accepted, so points are shown for it, but outside the list they
    // are +0 and the count stays at 1.
    EXPECT_EQ(shown(u"WordPoints"_s), u"+0"_s);
    Frames(2.1);
    Screenshot(u"practice-words"_s);

    // With the 2.1 s already run this makes 91.1 s, which is past the end of the 90 s round.
    Frames(89);
    ASSERT_EQ(game->GetParty()->State(), Party::States::RoundEnded);
    EXPECT_EQ(game->RoundEndedWindow().WindowMode(), Game::RoundEndedWindow::WindowModes::OfflinePractice);
    static const QRegularExpression tags(u"<[^>]*>"_s);
    EXPECT_TRUE(shown(u"WinnerText"_s).remove(tags).contains(u"You found 1 of 3 practice words."_s))
        << shown(u"WinnerText"_s).toStdString();
    EXPECT_TRUE(game->FoundWordsText().contains(u"STARE"_s)) << "the words missed are listed";
    Frames(2.5);
    Screenshot(u"practice-words-ended"_s);

    // Continue drops the word list. The next round deals from the whole dictionary again, and
    // RATE, worth nothing a moment ago, scores 4 x 4 = 16.
    Click(u"ButtonContinue"_s);
    EXPECT_EQ(game->GetParty()->Letters(), u"TRAINERS"_s) << "an ordinary round follows";
    EXPECT_EQ(shown(u"ProgressWords"_s), u"Words: 0/64"_s);
    Type(u"rate"_s);
    Enter();
    EXPECT_EQ(RoundScore(), 16) << "every word scores again";
}

TEST_F(GameScreenViewTest, TheWordRowAndTheTilesDrawTheControllersChoices)
{
    OpenPractice();
    Party& party = *game->GetParty();
    // The refresh is called by hand on the party already in play. Its last argument adds the
    // multiplier, here 3, as one more tile beside the letters, named with the multiplication sign.
    game->RefreshUIBecauseNewPartyState(party, *game->GetUser(), u"3"_s);
    Frame();
    // Finds the tile anew at each call and gives null when no shown tile is a multiplier, so the
    // ASSERT below has to come before the first use.
    const auto multiplierTile = [this]() -> GameScreen::LetterTile* {
        for (const auto& tile : game->LetterTiles())
            if (tile->Shown() && tile->Letter()->Type == Game::ButtonLetter::Types::Multiplier)
                return tile.get();
        return nullptr;
    };
    ASSERT_NE(multiplierTile(), nullptr);
    EXPECT_EQ(multiplierTile()->BackgroundColor(),
              Ui::Skins::Skin::Current()->GetColor(Ui::Skins::Source::ButtonLetterExtraBackgroundColor))
        << "a multiplier stands on the extra letter's background";

    QQuickItem* word = Item(u"CurrentWordText"_s);
    Type(u"star"_s);
    QQuickItem* enter = Item(u"ButtonEnter"_s);
    EXPECT_EQ(enter->property("text").toString(), u"OK"_s);
    // The title's colour is the reference for the word's, so the test names no colour of the skin.
    const QColor titleColor = Item(u"RoundText"_s)->property("color").value<QColor>();
    EXPECT_EQ(word->property("color").value<QColor>(), titleColor);
    // The glyph is read before Enter, because it depends on the state of the word row: U+232B
    // while a word is being typed, U+270E once it has been entered.
    const QString backspaceGlyph = Item(u"ButtonBackspace"_s)->property("text").toString();
    Click(u"ButtonLetter_\u00D73"_s);
    EXPECT_EQ(enter->property("text").toString(), game->WordEntry().MultiplierText.Text()) << "the multiplier is Enter's caption";
    EXPECT_FALSE(game->WordEntry().MultiplierText.Text().isEmpty());
    EXPECT_EQ(backspaceGlyph, u"\u232B"_s);

    Enter();
    ASSERT_TRUE(game->FlyingWordElement()->Visible());
    EXPECT_EQ(Item(u"FlyingWord"_s)->property("font").value<QFont>().pixelSize(),
              word->property("font").value<QFont>().pixelSize())
        << "the word flies at its own size";
    // QColor::rgb leaves the alpha out. The two checks below therefore separate the colour, which
    // must stay the title's, from the opacity, which must fall under a half.
    const QColor dimmed = word->property("color").value<QColor>();
    EXPECT_EQ(dimmed.rgb(), titleColor.rgb());
    EXPECT_LT(dimmed.alphaF(), 0.5) << "the entered word stays on show dimmed";
    EXPECT_EQ(Item(u"ButtonBackspace"_s)->property("text").toString(), u"\u270E"_s) << "and Backspace turns to editing it";
    // Also lets the tiles' press and slide animations end before the scene goes.
    Screenshot(u"round-multiplier"_s);
}

// A party in another language switches it after the screen opened: the screen's texts follow.
TEST_F(GameScreenViewTest, TheTextsFollowALanguageChangeWhileShown)
{
    OpenPractice();
    ASSERT_EQ(Item(u"ButtonMix"_s)->property("text").toString(), u"Mix"_s);
    // As the root switches it, without loading another dictionary.
    const auto switchTo = [](Common::Languages language) {
        Root::Session::SetLanguage(language);
        Q_EMIT Root::ProgramGlobal::LanguageEvents().AfterLanguageChanged();
    };
    switchTo(Common::Languages::Deutsch);
    Frame();
    EXPECT_EQ(Item(u"ButtonMix"_s)->property("text").toString(), u"Mischen"_s);
    EXPECT_EQ(game->ButtonStayElement()->Label()->Text(), u"Bleiben"_s) << "also the rules' buttons";
    EXPECT_EQ(game->NoWordsYet()->Text(), u"Noch keine Wörter. Tippe oder drücke die Buchstaben!"_s);
    EXPECT_EQ(Item(u"ProgressWords"_s)->property("text").toString(), u"Wörter: 0/64"_s);
    // The language belongs to the session and not to the scene, so English is put back for the
    // tests after this one.
    switchTo(Common::Languages::English);
}

TEST_F(GameScreenViewTest, TypedAccentedLettersPressTheirUpperCaseTiles)
{
    OpenPractice();
    Party& party = *game->GetParty();
    // The letters are changed in place on the screen's own party, and the refresh then deals four
    // tiles for them.
    party.SetLetters(u"\u00C1R\u00C9T"_s);
    game->RefreshUIBecauseNewPartyState(party, *game->GetUser(), QString());
    Frame();
    Type(u"\u00e9r\u00e1"_s);
    EXPECT_EQ(game->WordEntry().CurrentWordText.Text(), u"\u00C9R\u00C1"_s);
    // Three of the four tiles are pressed, so only the T is left to be seen.
    EXPECT_EQ(VisibleTiles().size(), 1);
}

TEST_F(GameScreenViewTest, TappedTilesBuildTheWordAndTheEnterButtonSendsIt)
{
    OpenPractice();
    for (const QString& letter : {u"E"_s, u"A"_s, u"T"_s}) {
        Click(u"ButtonLetter_"_s + letter);
    }
    EXPECT_EQ(game->WordEntry().CurrentWordText.Text(), u"EAT"_s);
    Click(u"ButtonEnter"_s);
    EXPECT_EQ(RoundScore(), 9);
}

TEST_F(GameScreenViewTest, HintsLightUpAWordThreeTimesARound)
{
    OpenPractice();
    for (int hint = 1; hint <= 3; ++hint) {
        Click(u"ButtonHint"_s);
        EXPECT_EQ(game->HintCount(), 3 - hint);
        const Game::LetterFolder& folder = game->WordEntry().LetterFolder;
        int first = 0;
        int other = 0;
        for (const auto& letter : folder) {
            first += letter->Highlight() == Game::ButtonLetter::Highlights::FirstLetter;
            other += letter->Highlight() == Game::ButtonLetter::Highlights::OtherLetter;
        }
        EXPECT_EQ(first, 1);
        // One tile is marked as the first letter and the others as the rest, so together they are
        // as many as the word has letters.
        EXPECT_EQ(1 + other, game->WordEntry().HighlightedWord().size());
        EXPECT_EQ(game->Hints().MyHintedWords().size(), hint);
    }
    Screenshot(u"round-hint"_s);
    // The fourth click finds no hint left: it lights no new word and shows the tooltip.
    Click(u"ButtonHint"_s);
    EXPECT_EQ(game->WordEntry().WordTooltip.Text(), Trans::Get(Trans::Game::HintRunOut));

    // Finding the hinted word puts the letters back to normal.
    Type(game->WordEntry().HighlightedWord().toLower());
    Enter();
    for (const auto& letter : game->WordEntry().LetterFolder)
        EXPECT_EQ(letter->Highlight(), Game::ButtonLetter::Highlights::None);
}

TEST_F(GameScreenViewTest, MixSlidesTheLettersToEachOthersPlacesAndAsksForFramesOnlyWhileItRuns)
{
    OpenPractice();
    // Positions are rounded to whole pixels, so that a tiny remainder at the end of a slide does
    // not count as a different place.
    const auto places = [this] {
        std::vector<std::pair<int, int>> found;
        for (const auto& letter : game->WordEntry().LetterFolder)
            found.emplace_back(qRound(letter->Position.x()), qRound(letter->Position.y()));
        return found;
    };
    const std::vector<std::pair<int, int>> before = places();
    Click(u"ButtonMix"_s);
    EXPECT_TRUE(game->WordGroupElement()->Mixing());
    EXPECT_TRUE(scene->FPSController().HasVoteForMaxFPS(&game->LetterMixingAnimator()) ||
                scene->FPSController().CurrentFPS() > 0);
    Frames(2.5);
    EXPECT_FALSE(game->WordGroupElement()->Mixing());
    const std::vector<std::pair<int, int>> after = places();
    // As multisets the places are equal and as lists they differ: the tiles have traded places
    // among themselves, and none has landed on a spot of its own.
    EXPECT_EQ(std::multiset(before.begin(), before.end()), std::multiset(after.begin(), after.end()));
    EXPECT_NE(before, after);
    // The vote must be withdrawn when the slide ends. One left behind would go on asking for the
    // highest frame rate with nothing moving.
    EXPECT_FALSE(scene->FPSController().HasVoteForMaxFPS(&game->LetterMixingAnimator()));
}

TEST_F(GameScreenViewTest, ResizingAndTurningTheWindowKeepTheLettersInTheirOrder)
{
    OpenPractice();
    // The letters are read by the tiles' positions and not by their order in the folder. A layout
    // that moved a tile past another would show up as a different string.
    const auto read = [this] {
        const Game::LetterFolder& folder = game->WordEntry().LetterFolder;
        QString letters;
        for (const int i : Game::LetterLayout::ReadingOrder(folder))
            letters += folder.At(i).Text;
        return letters;
    };
    const QString dealt = read();
    // The sizes go from tall to wide and back, and the last is the one the window started with, so
    // the order has to survive the whole way round.
    for (const QSize size : {QSize(450, 800), QSize(1000, 620), QSize(360, 640), QSize(430, 800)}) {
        window->resize(size);
        Frames(0.1);
        EXPECT_EQ(read(), dealt) << size.width() << "x" << size.height();
    }
    const QString layoutName = Item(u"ButtonLayout"_s)->property("text").toString();
    Click(u"ButtonLayout"_s);
    EXPECT_EQ(read(), dealt) << "a new layout keeps the order too";
    EXPECT_NE(Item(u"ButtonLayout"_s)->property("text").toString(), layoutName) << "the button names the layout in use";
    Click(u"ButtonMix"_s);
    Frames(2.5);
    const QString mixed = read();
    EXPECT_NE(mixed, dealt) << "only Mix changes it";
    // The same resize after a mix shows that it is the mixed order that is kept and that the tiles
    // do not fall back to the order dealt.
    window->resize(450, 800);
    Frames(0.1);
    EXPECT_EQ(read(), mixed);
}

TEST_F(GameScreenViewTest, EveryLayoutInEverySkinAndShape)
{
    OpenPractice();
    Type(u"rat"_s);
    Enter();
    Frames(2.1);
    // These letters stay typed for the rest of the test. Three of the eight tiles are hidden, so
    // the check of the bounds below covers the other five.
    Type(u"sta"_s);
    // The names only label the failures and the screenshots. The layout itself is changed by the
    // click at the end of each pass, so the list must follow the order in which the button steps.
    for (const char* layout : {"line", "grid", "random"}) {
        // Each tile stays inside the letter area.
        QQuickItem* area = Item(u"LetterFolder"_s);
        ASSERT_NE(area, nullptr);
        // Area and tiles are both mapped to scene coordinates, since their own rectangles have
        // different origins.
        const QRectF bounds = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        Frames(0.3);
        for (QQuickItem* tile : VisibleTiles()) {
            const QRectF box = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
            // The area is widened by one pixel on each side, so a tile that touches the edge is
            // not refused because of rounding.
            EXPECT_TRUE(bounds.adjusted(-1, -1, 1, 1).contains(box)) << layout << " " << tile->objectName().toStdString();
        }
        Screenshot(u"round-%1"_s.arg(QString::fromLatin1(layout)));
        Click(u"ButtonLayout"_s);
    }
    window->resize(1000, 620);
    Frames(0.3);
    Screenshot(u"round-landscape"_s);
    window->resize(430, 800);
    for (Ui::Skins::Skin* skin : Ui::Skins::Skin::All()) {
        Ui::Skins::Skin::SetCurrentSkin(skin->Name());
        Frames(0.3);
        // The word is compared with the title and not with a fixed colour, so a skin that is added
        // to All is covered without a change here.
        EXPECT_EQ(Item(u"CurrentWordText"_s)->property("color").value<QColor>().rgb(),
                  Item(u"RoundText"_s)->property("color").value<QColor>().rgb())
            << "the word is drawn in the skin's text colour";
        Screenshot(u"round-skin-%1"_s.arg(Ui::Skins::SkinNameText(skin->Name())));
    }
}

// What a screen reader hears of the screen: every control has a name, a tile says its letter and
// then its state, the clock its time and, near the end, its warning, the board a row per player.
TEST_F(GameScreenViewTest, AScreenReaderNamesEveryTileButtonAndStateOfTheRound)
{
    // A named object and not a temporary, so that it lives to the end of the test and covers every
    // check below.
    const ScreenReaderPresent screenReader;
    OpenPractice();
    EXPECT_TRUE(EveryControlIsNamed(fixture->Window()->contentItem()));

    const QList<QQuickItem*> tiles = VisibleTiles();
    ASSERT_EQ(tiles.size(), 8);
    for (const QQuickItem* tile : tiles) {
        const QString letter = tile->objectName().mid(int(std::size(u"ButtonLetter_")) - 1);
        EXPECT_EQ(AccessibleRole(tile), QAccessible::Button);
        EXPECT_EQ(AccessibleName(tile), letter);
        // The attached name and the interface Qt hands to a reader are asked separately, as they
        // could differ. The query takes a non-const object, hence the cast.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(tile));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), letter) << "the reader's own interface says the same";
    }
    EXPECT_EQ(AccessibleName(Item(u"Clock"_s)), u"Time left 1:30"_s);
    EXPECT_EQ(AccessibleName(Item(u"ButtonBack"_s)), u"Back"_s);

    const QList<QQuickItem*> rows = fixture->View().VisibleItemsNamedFrom(u"ScoreBoardRow"_s);
    ASSERT_EQ(rows.size(), 1) << "one player, one row";
    EXPECT_EQ(AccessibleRole(rows.front()), QAccessible::Row);
    EXPECT_TRUE(AccessibleName(rows.front()).startsWith(u"1. "_s + Trans::Get(Trans::Game::DefaultUserNameForOfflineGame)))
        << AccessibleName(rows.front()).toStdString();

    Type(u"st"_s);
    Frame();
    EXPECT_EQ(AccessibleName(Item(u"CurrentWordText"_s)), u"Current word: ST"_s);
    EXPECT_EQ(AccessibleName(Item(u"ButtonBackspace"_s)), u"Delete letter"_s);
    EXPECT_TRUE(EveryControlIsNamed(fixture->Window()->contentItem())) << "with a word under way";
    // Both letters are taken back so that all eight tiles are visible again. A hinted letter that
    // was still pressed would be missing from the count below.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);

    // A hinted letter is framed as well as coloured, and says so.
    Click(u"ButtonHint"_s);
    Frame();
    int hinted = 0;
    for (const QQuickItem* tile : VisibleTiles())
        hinted += AccessibleName(tile).endsWith(u", hinted"_s);
    EXPECT_EQ(hinted, game->WordEntry().HighlightedWord().size());
    EXPECT_TRUE(EveryControlIsNamed(fixture->Window()->contentItem()));
    Ui::Skins::Skin::SetCurrentSkin(Ui::Skins::SkinName::HighContrast);
    Frame();
    Screenshot(u"high-contrast-hint"_s);

    // The last seconds carry a mark besides their flash, for the whole second.
    EXPECT_TRUE(fixture->View().VisibleItemsNamedFrom(u"ClockWarningMark"_s).isEmpty());
    // After 80 s fewer than ten of the 90 are left, so the clock starts with 0:0 and its warning
    // is due.
    Frames(80);
    ASSERT_TRUE(game->ClockText().startsWith(u"0:0"_s)) << game->ClockText().toStdString();
    // Steps on to a moment when the clock has its default colour again, since only then does the
    // mark prove to be independent of the flash. The limit of 120 frames turns a flash that never
    // ends into a failed ASSERT instead of an endless loop.
    for (int frame = 0; frame < 120 && game->ClockColor() != game->Clock().ColorDefault; ++frame)
        Frame();
    ASSERT_EQ(game->ClockColor(), game->Clock().ColorDefault) << "the flash is over";
    EXPECT_FALSE(fixture->View().VisibleItemsNamedFrom(u"ClockWarningMark"_s).isEmpty()) << "the mark is not";
    EXPECT_EQ(AccessibleName(Item(u"Clock"_s)), u"Time left "_s + game->ClockText() + u", little time left"_s);
    Screenshot(u"clock-warning"_s);
    Frames(9.5);
    EXPECT_TRUE(fixture->View().VisibleItemsNamedFrom(u"ClockWarningMark"_s).isEmpty()) << "the round is over";
}

TEST_F(GameScreenViewTest, TheClockRunsOutIntoTheRoundEndedWindowAndContinueDealsANewRound)
{
    OpenPractice();
    Type(u"stare"_s);
    Enter();
    ASSERT_EQ(RoundScore(), 25);

    Frames(80);
    EXPECT_TRUE(game->ClockText().startsWith(u"0:0"_s)) << game->ClockText().toStdString();
    // Each of the last seconds flashes in its colour.
    bool flashed = false;
    // The loop steps a frame only after each pass, so clock and item are compared within the same
    // frame. A single frame off the default colour is enough to set flashed.
    for (int frame = 0; frame < 60; ++frame, Frame()) {
        flashed = flashed || game->ClockColor() != game->Clock().ColorDefault;
        EXPECT_EQ(Item(u"Clock"_s)->property("color").value<QColor>().rgba(), game->ClockColor().rgba())
            << "the view draws the clock's element";
    }
    EXPECT_TRUE(flashed) << "the last seconds are marked";
    Frames(9.1);
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundEnded) << "the round ends within four frames";
    EXPECT_TRUE(game->RoundEndedStateElement()->Visible());
    EXPECT_EQ(game->RoundEndedWindow().WindowMode(), Game::RoundEndedWindow::WindowModes::OfflinePractice);
    EXPECT_FALSE(game->WordGroupElement()->LetterFolderVisible());
    // The efficiency is worked out again from the party, cut to a whole number and only searched
    // for in the text, so the wording around it is free to change.
    const int efficiency = int(game->RoundEndedWindow().GetUserScoreEfficiency(game->GetParty()));
    EXPECT_GT(efficiency, 0);
    EXPECT_TRUE(game->RoundEndedStateElement()->WinnerText().contains(QString::number(efficiency))) << game->RoundEndedStateElement()->WinnerText().toStdString();
    EXPECT_TRUE(game->FoundWordsText().contains(u"TRAINERS"_s)) << "a lone player sees the words missed";
    Frames(2.5);
    EXPECT_TRUE(game->RoundEndedWindow().ButtonContinue.Interactable());
    Screenshot(u"round-ended"_s);

    Click(u"ButtonContinue"_s);
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundPlaying);
    EXPECT_FALSE(game->RoundEndedStateElement()->Visible());
    EXPECT_EQ(RoundScore(), 0);
    EXPECT_EQ(game->HintCount(), 3);
    EXPECT_EQ(game->ClockText(), u"1:30"_s);
    EXPECT_EQ(game->FoundWordsText(), QString());
    Type(u"stare"_s);
    Enter();
    EXPECT_EQ(RoundScore(), 25) << "the new round knows nothing of the last one's words";
}

TEST_F(GameScreenViewTest, AfterThePartyTheWinnersPictureAndTheHelpOnStarsAreShown)
{
    OpenPractice();
    Type(u"star"_s);
    Enter();
    Party& party = *game->GetParty();
    // The party's end is put on the screen's own record, and the refresh applies it as it would
    // any new state.
    party.SetState(Party::States::PartyEnded);
    game->RefreshUIBecauseNewPartyState(party, *game->GetUser(), QString());
    Frame();
    ASSERT_EQ(game->RoundEndedWindow().WindowMode(), Game::RoundEndedWindow::WindowModes::PartyEnded);
    EXPECT_NE(Item(u"PartyEndedImage"_s), nullptr);
    Frames(2.1);
    Click(u"ButtonHelp"_s);
    EXPECT_TRUE(game->RoundEndedStateElement()->HelpPopupVisible());
    EXPECT_NE(Item(u"HelpPopupWindow"_s), nullptr);
    Screenshot(u"party-ended-help"_s);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(game->RoundEndedStateElement()->HelpPopupVisible()) << "Escape closes only the popup";
    EXPECT_TRUE(game->Visible());
    EXPECT_TRUE(game->RoundEndedStateElement()->Visible());
    Screenshot(u"party-ended"_s);

    Click(u"ButtonHelp"_s);
    ASSERT_TRUE(game->RoundEndedStateElement()->HelpPopupVisible());
    Click(u"ButtonHelpPopupClose"_s);
    EXPECT_FALSE(game->RoundEndedStateElement()->HelpPopupVisible()) << "its button closes it too";

    const auto modeButton = [this](Game::ScoreBoard::Modes mode) {
        return game->ModeButton(mode);
    };
    // The party's end has selected DeltaStarCount, so the click on button 0, which belongs to
    // RoundScore, has to change the mode and move the selection.
    ASSERT_TRUE(modeButton(Game::ScoreBoard::Modes::DeltaStarCount)->Selected());
    Click(u"ButtonScoreBoardMode0"_s);
    EXPECT_EQ(game->ScoreBoard().Mode, Game::ScoreBoard::Modes::RoundScore) << "the view's mode button switches the board";
    EXPECT_TRUE(modeButton(Game::ScoreBoard::Modes::RoundScore)->Selected());
    EXPECT_FALSE(modeButton(Game::ScoreBoard::Modes::DeltaStarCount)->Selected());
}

TEST_F(GameScreenViewTest, EnterHeldAcrossTheRoundsEndLeavesTheRoundEndedWindowOnShow)
{
    OpenPractice();
    // This stops half a second before the round's end, so Enter goes down while the round is still
    // playing and is then held across the change.
    Frames(89.5);
    const auto repeatEnter = [this] {
        // The last argument marks the event as an auto-repeat, which is what a held key sends.
        // QTest::keyPress makes fresh presses, so the repeat is built and sent by hand.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s, true);
        QCoreApplication::sendEvent(window, &repeat);
        Frame();
    };
    QTest::keyPress(window, Qt::Key_Return);
    // One repeat is sent for each of 300 frames, enough to outlast the round and to go on for a
    // while over the window that follows it.
    for (int frame = 0; frame < 5 * 60; ++frame)
        repeatEnter();
    EXPECT_TRUE(game->RoundEndedStateElement()->Visible()) << "the repeats of the held key press nothing";
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundEnded);
    // The key is released first, so that the Enter below is a new press and not part of the held
    // one.
    QTest::keyRelease(window, Qt::Key_Return);
    Enter();
    EXPECT_FALSE(game->RoundEndedStateElement()->Visible()) << "a fresh press continues";
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundPlaying);
}

TEST_F(GameScreenViewTest, EscapeAndTheBackButtonCloseBackToTheLoginWindow)
{
    OpenPractice();
    Press(Qt::Key_Escape);
    EXPECT_FALSE(game->Visible());
    EXPECT_TRUE(scene->LoginWindow().Visible());
    // The party goes when the screen closes, and the next OpenPractice makes a new one. A test
    // must not use the party between the two.
    EXPECT_EQ(game->GetParty(), nullptr);
    Frames(0.1);

    OpenPractice();
    Frames(0.1);
    Click(u"ButtonBack"_s);
    EXPECT_FALSE(game->Visible());
    EXPECT_TRUE(scene->LoginWindow().Visible());
    // These frames give the login window time to react, should the click that closed the game have
    // reached it too.
    Frames(0.1);
    EXPECT_TRUE(scene->LoginWindow().Visible()) << "the login window does not take the closing key as its own";
}

TEST_F(GameScreenViewTest, TheLeavePopupCountsDownAndEscapeClosesOnlyThePopup)
{
    OpenPractice();
    // Back leaves a practice round without asking, so the popup is opened directly. Its argument
    // is the change in stars, which the description repeats with its sign.
    game->LeavePartyPopup().ShowPopup(-3);
    Frame();
    EXPECT_TRUE(game->LeavePartyPopup().Shown());
    EXPECT_EQ(game->LeavePartyPopup().DescriptionParameter(), u"-3"_s);
    EXPECT_EQ(game->LeavePartyDescription()->Text(), u"Leaving now changes your stars by -3 \u2605"_s);
    EXPECT_EQ(Item(u"ButtonLeaveParty"_s)->property("text").toString(), u"Leave"_s);
    Screenshot(u"leave-popup"_s);
    Click(u"ButtonLeaveParty"_s);
    // The click starts a countdown and does not leave at once. After a second the remaining time
    // is still added to the button's caption, in brackets.
    Frames(1.0);
    EXPECT_TRUE(game->LeavePartyPopup().ButtonLeavePartyParameter().startsWith(u" ("_s)) << game->LeavePartyPopup().ButtonLeavePartyParameter().toStdString();
    EXPECT_EQ(Item(u"ButtonLeaveParty"_s)->property("text").toString(), u"Leave"_s + game->LeavePartyPopup().ButtonLeavePartyParameter())
        << "the countdown is on the button";
    Screenshot(u"leave-popup-countdown"_s);
    // Escape arrives while the countdown is running. It must close the popup and leave the player
    // in the round.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(game->LeavePartyPopup().Shown());
    EXPECT_TRUE(game->Visible());
}

TEST_F(GameScreenViewTest, LettersThatBreakTheRulesAreLoggedAndTheScreenGoesOn)
{
    OpenPractice();
    Party& party = *game->GetParty();
    // Letters have to be in upper case, and these are not. The refresh logs the error without
    // throwing and deals no tile, but clock and round go on.
    party.SetLetters(u"trainers"_s);
    game->RefreshUIBecauseNewPartyState(party, *game->GetUser(), QString());
    Frame();
    EXPECT_TRUE(LogCapture::Errors().join(u' ').contains(u"ERROR-8844"_s)) << LogCapture::Errors().join(u'\n').toStdString();
    EXPECT_TRUE(game->Visible());
    EXPECT_EQ(VisibleTiles().size(), 0);
    EXPECT_TRUE(game->ClockVisible());
    // The end of the round hangs on the clock and not on the letters, so 91 s bring it about
    // without a single tile.
    Frames(91);
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundEnded) << "the round still ends";
}

// One round on the dictionary the build generated from the system's word list, when it is there.
class GameScreenRealDictionaryTest : public GameScreenViewTest {
protected:
    bool UseFixtureDictionary() const override { return false; }
    void SetUp() override
    {
        // The skip comes before the inherited SetUp, which would otherwise build the scene and
        // wait for a dictionary that was not generated.
        if (!QFile::exists(DictionaryPath(u"dic.EN"_s)))
            GTEST_SKIP() << "no generated English dictionary";
        GameScreenViewTest::SetUp();
    }
};

TEST_F(GameScreenRealDictionaryTest, APracticeRoundOnTheGeneratedDictionary)
{
    OpenPractice();
    const QString letters = game->GetParty()->Letters();
    // The generated dictionary may deal any letters, so the test checks ranges here and not fixed
    // letters.
    EXPECT_GE(letters.size(), 6);
    EXPECT_LE(letters.size(), 11);
    const QStringList words = scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(letters);
    ASSERT_GE(words.size(), 30);
    // The longest plain A-Z word, which the test types as keys.
    QString word;
    // Each match replaces the one before, so the last plain word in the order of the list is the
    // one typed. Words with accented letters are passed over, as they have no plain key.
    for (const QString& candidate : words)
        if (std::all_of(candidate.begin(), candidate.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
            word = candidate;
    ASSERT_FALSE(word.isEmpty());
    Type(word.toLower());
    Enter();
    // The expected score is worked out from the chosen word, so the check holds for whatever the
    // dictionary dealt: a word of seven letters must give 49.
    EXPECT_EQ(RoundScore(), word.size() * word.size()) << word.toStdString();
    Screenshot(u"round-real-dictionary"_s);
}

} // namespace
} // namespace Quibblix::Test
