#include "app/Settings.h"
#include "app/root/PackagedResources.h"
#include "app/root/Session.h"
#include "client/scene/GameScene.h"
#include "i18n/Trans.h"
#include "platform/AppDataFolder.h"
#include "platform/DeviceInfo.h"
#include "platform/UtcClock.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"
#include "ui/Skin.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using GameScreen::OfflineGameController;
using I18n::Trans;
using Root::ProgramGlobal;

constexpr double FRAME_SEC = 1.0 / 60;

// The real game scene on a fresh English device whose dictionary holds the words of TRAINERS and
// no other long word, so that every practice round deals these letters. The frame loop and the
// UTC clock are stepped by hand.
class GameScreenViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickStyle::setStyle(u"Basic"_s); }

    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        Platform::AppDataFolder::SetPath(data.path());
        Platform::DeviceInfo::Override device;
        device.SystemLanguage = QLocale::English;
        Platform::DeviceInfo::SetOverride(device);
        Platform::UtcClock::SetNow(QDateTime(QDate(2026, 12, 23), QTime(20, 0), Qt::UTC));
        Root::Session::Reset();
        if (UseFixtureDictionary())
            Root::PackagedResources::UseFolder(FixturePath(u"game"_s));
        scene = std::make_unique<Scene::GameScene>();
        scene->Start();
        scene->FrameLoop().Stop();
        window = scene->Window();
        window->resize(430, 800);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        game = &scene->OfflineGameController();
        ASSERT_TRUE(WaitForDictionary());
    }

    void TearDown() override
    {
        scene.reset();
        Ui::Skins::Skin::SetCurrentSkin(0);
        Root::PackagedResources::UsePackaged();
        Platform::UtcClock::UseSystemTime();
        Platform::DeviceInfo::ClearOverride();
        Platform::AppDataFolder::UseStandardPath();
    }

    virtual bool UseFixtureDictionary() const { return true; }

    bool WaitForDictionary()
    {
        for (int i = 0; i < 3000 && scene->Root().CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Loading; ++i)
            QTest::qWait(10);
        return scene->Root().CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Ready;
    }

    static void CollectItems(QQuickItem* item, QList<QQuickItem*>& found)
    {
        found.append(item);
        for (QQuickItem* child : item->childItems())
            CollectItems(child, found);
    }

    QQuickItem* Item(const QString& name) const
    {
        QList<QQuickItem*> all;
        CollectItems(window->contentItem(), all);
        for (QQuickItem* item : all)
            if (item->objectName() == name && item->isVisible())
                return item;
        ADD_FAILURE() << "no visible item " << name.toStdString();
        return nullptr;
    }

    QList<QQuickItem*> VisibleTiles() const
    {
        QList<QQuickItem*> all;
        QList<QQuickItem*> tiles;
        CollectItems(window->contentItem(), all);
        for (QQuickItem* item : all)
            if (item->objectName().startsWith(u"ButtonLetter_"_s) && item->isVisible())
                tiles.append(item);
        return tiles;
    }

    void Click(const QString& name)
    {
        QQuickItem* item = Item(name);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {}, Centre(item));
        Frame();
    }

    QPoint Centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // The login window's offline-practice button, found by the element it shows.
    QQuickItem* OfflineButton() const
    {
        QList<QQuickItem*> all;
        CollectItems(window->contentItem(), all);
        for (QQuickItem* item : all)
            if (item->property("element").value<QObject*>() == scene->LoginWindow().ButtonOfflineGame() && item->isVisible())
                return item;
        return nullptr;
    }

    void OpenPractice()
    {
        QQuickItem* button = OfflineButton();
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {}, Centre(button));
        Frame();
        ASSERT_TRUE(game->Visible());
        ASSERT_NE(game->GetParty(), nullptr);
        Frame();
    }

    // Typed characters reach the letters in the next frame, as keys do.
    void Type(const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(window, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        Frame();
    }

    void Enter()
    {
        QTest::keyClick(window, Qt::Key_Return);
        Frame();
    }

    void Press(Qt::Key key)
    {
        QTest::keyClick(window, key);
        Frame();
    }

    void Frame()
    {
        Platform::UtcClock::Advance(qRound64(FRAME_SEC * 1000));
        scene->FrameLoop().Step(FRAME_SEC);
    }

    void Frames(double seconds)
    {
        for (int i = 0; i < qCeil(seconds / FRAME_SEC); ++i)
            Frame();
    }

    int RoundScore() const { return game->GetUser()->RoundScore(); }

    void Screenshot(const QString& name)
    {
        // The tiles' slides run on the animation clock, not the stepped frames.
        QTest::qWait(300);
        const QString folder = QStringLiteral(QUIBBLIX_BINARY_DIR "/screenshots/game");
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grabWindow().save(folder + u'/' + name + u".png"_s)) << name.toStdString();
    }

    LogCapture log;
    QTemporaryDir data;
    std::unique_ptr<Scene::GameScene> scene;
    QQuickWindow* window = nullptr;
    OfflineGameController* game = nullptr;
};

TEST_F(GameScreenViewTest, TheOfflineButtonOpensAPracticeRoundOfTheDictionarysLetters)
{
    OpenPractice();
    EXPECT_FALSE(scene->LoginWindow().Visible());
    EXPECT_EQ(game->GetParty()->Letters(), u"TRAINERS"_s);
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundPlaying);
    EXPECT_EQ(game->RoundText(), Trans::Get(Trans::Game::HeaderOfflinePractice));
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
    EXPECT_EQ(game->CurrentWord(), u"STAR"_s);
    EXPECT_EQ(VisibleTiles().size(), 4) << "pressed letters are hidden";
    Enter();
    EXPECT_EQ(RoundScore(), 16) << "a word scores its length squared";
    EXPECT_TRUE(game->FlyingVisible());
    EXPECT_EQ(VisibleTiles().size(), 8);
    Frames(2.1);
    EXPECT_FALSE(game->FlyingVisible());
    EXPECT_TRUE(game->FoundWordsText().contains(u"STAR"_s)) << "the word joins the list once it has flown";

    struct Verdict {
        QString typed;
        Trans::Game tooltip;
    };
    for (const Verdict& verdict : {Verdict{u"star"_s, Trans::Game::WordAlreadyFound},
                                   Verdict{u"a"_s, Trans::Game::WordTooShort},
                                   Verdict{u"tsar"_s, Trans::Game::UnknownWord}}) {
        const int shows = game->TooltipShowCount();
        Type(verdict.typed);
        Enter();
        EXPECT_TRUE(game->TooltipVisible()) << verdict.typed.toStdString();
        EXPECT_EQ(game->TooltipShowCount(), shows + 1);
        EXPECT_EQ(game->TooltipText(), Trans::Get(verdict.tooltip)) << verdict.typed.toStdString();
    }
    EXPECT_EQ(RoundScore(), 16);

    Type(u"Trainers"_s);
    Enter();
    EXPECT_EQ(RoundScore(), 16 + 64);
    EXPECT_TRUE(game->GetUser()->FoundLongestWord());

    // Typing something that matches no letter does nothing.
    Type(u"xq\u00e9"_s);
    EXPECT_EQ(game->CurrentWord(), u"TRAINERS"_s);
    EXPECT_TRUE(game->CurrentWordDimmed());

    Type(u"rat"_s);
    Enter();
    EXPECT_TRUE(game->CurrentWordDimmed());
    Press(Qt::Key_Backspace);
    EXPECT_EQ(game->CurrentWord(), u"RAT"_s) << "backspace right after Enter brings the word back";
    EXPECT_FALSE(game->CurrentWordDimmed());
    Press(Qt::Key_Backspace);
    EXPECT_EQ(game->CurrentWord(), u"RA"_s);

    QQuickItem* backspace = Item(u"ButtonBackspace"_s);
    ASSERT_NE(backspace, nullptr);
    QTest::mousePress(window, Qt::LeftButton, {}, Centre(backspace));
    QTest::qWait(800);
    QTest::mouseRelease(window, Qt::LeftButton, {}, Centre(backspace));
    Frame();
    EXPECT_EQ(game->CurrentWord(), QString()) << "a long press clears the word";
    EXPECT_EQ(VisibleTiles().size(), 8);
    EXPECT_EQ(RoundScore(), 16 + 64 + 9);
}

TEST_F(GameScreenViewTest, TypedAccentedLettersPressTheirUpperCaseTiles)
{
    OpenPractice();
    Party& party = *game->GetParty();
    party.SetLetters(u"\u00C1R\u00C9T"_s);
    game->RefreshUIBecauseNewPartyState(party, *game->GetUser(), QString());
    Frame();
    Type(u"\u00e9r\u00e1"_s);
    EXPECT_EQ(game->CurrentWord(), u"\u00C9R\u00C1"_s);
    EXPECT_EQ(VisibleTiles().size(), 1);
}

TEST_F(GameScreenViewTest, TappedTilesBuildTheWordAndTheEnterButtonSendsIt)
{
    OpenPractice();
    for (const QString& letter : {u"E"_s, u"A"_s, u"T"_s}) {
        QQuickItem* tile = Item(u"ButtonLetter_"_s + letter);
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {}, Centre(tile));
        Frame();
    }
    EXPECT_EQ(game->CurrentWord(), u"EAT"_s);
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
        EXPECT_EQ(1 + other, game->WordEntry().HighlightedWord().size());
        EXPECT_EQ(game->Hints().MyHintedWords().size(), hint);
    }
    Screenshot(u"round-hint"_s);
    Click(u"ButtonHint"_s);
    EXPECT_EQ(game->TooltipText(), Trans::Get(Trans::Game::HintRunOut));

    // Finding the hinted word puts the letters back to normal.
    Type(game->WordEntry().HighlightedWord().toLower());
    Enter();
    for (const auto& letter : game->WordEntry().LetterFolder)
        EXPECT_EQ(letter->Highlight(), Game::ButtonLetter::Highlights::None);
}

TEST_F(GameScreenViewTest, MixSlidesTheLettersToEachOthersPlacesAndAsksForFramesOnlyWhileItRuns)
{
    OpenPractice();
    const auto places = [this] {
        std::vector<std::pair<int, int>> found;
        for (const auto& letter : game->WordEntry().LetterFolder)
            found.emplace_back(qRound(letter->Position.x()), qRound(letter->Position.y()));
        return found;
    };
    const std::vector<std::pair<int, int>> before = places();
    Click(u"ButtonMix"_s);
    EXPECT_TRUE(game->Mixing());
    EXPECT_TRUE(scene->FPSController().HasVoteForMaxFPS(&game->LetterMixingAnimator()) ||
                scene->FPSController().CurrentFPS() > 0);
    Frames(2.5);
    EXPECT_FALSE(game->Mixing());
    const std::vector<std::pair<int, int>> after = places();
    EXPECT_EQ(std::multiset(before.begin(), before.end()), std::multiset(after.begin(), after.end()));
    EXPECT_NE(before, after);
    EXPECT_FALSE(scene->FPSController().HasVoteForMaxFPS(&game->LetterMixingAnimator()));
}

TEST_F(GameScreenViewTest, EveryLayoutInEverySkinAndShape)
{
    OpenPractice();
    Type(u"rat"_s);
    Enter();
    Frames(2.1);
    Type(u"sta"_s);
    for (const char* layout : {"line", "grid", "random"}) {
        // Each tile stays inside the letter area.
        QQuickItem* area = Item(u"LetterFolder"_s);
        ASSERT_NE(area, nullptr);
        const QRectF bounds = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        Frames(0.3);
        for (QQuickItem* tile : VisibleTiles()) {
            const QRectF box = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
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
        Screenshot(u"round-skin-%1"_s.arg(Ui::Skins::SkinNameText(skin->Name())));
    }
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
    for (int frame = 0; frame < 60; ++frame, Frame())
        flashed = flashed || game->ClockColor() != game->Clock().ColorDefault;
    EXPECT_TRUE(flashed) << "the last seconds are marked";
    Frames(9.1);
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundEnded) << "the round ends within four frames";
    EXPECT_TRUE(game->RoundEndedVisible());
    EXPECT_EQ(game->RoundEndedMode(), int(Game::RoundEndedWindow::WindowModes::OfflinePractice));
    EXPECT_FALSE(game->LetterFolderVisible());
    const int efficiency = int(game->RoundEndedWindow().GetUserScoreEfficiency(game->GetParty()));
    EXPECT_GT(efficiency, 0);
    EXPECT_TRUE(game->WinnerText().contains(QString::number(efficiency))) << game->WinnerText().toStdString();
    EXPECT_TRUE(game->FoundWordsText().contains(u"TRAINERS"_s)) << "a lone player sees the words missed";
    Frames(2.5);
    EXPECT_TRUE(game->ContinueInteractable());
    Screenshot(u"round-ended"_s);

    Click(u"ButtonContinue"_s);
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundPlaying);
    EXPECT_FALSE(game->RoundEndedVisible());
    EXPECT_EQ(RoundScore(), 0);
    EXPECT_EQ(game->HintCount(), 3);
    EXPECT_EQ(game->ClockText(), u"1:30"_s);
    EXPECT_EQ(game->FoundWordsText(), QString());
    Type(u"stare"_s);
    Enter();
    EXPECT_EQ(RoundScore(), 25) << "the new round knows nothing of the last one's words";
}

TEST_F(GameScreenViewTest, EscapeAndTheBackButtonCloseBackToTheLoginWindow)
{
    OpenPractice();
    Press(Qt::Key_Escape);
    EXPECT_FALSE(game->Visible());
    EXPECT_TRUE(scene->LoginWindow().Visible());
    EXPECT_EQ(game->GetParty(), nullptr);
    Frames(0.1);

    OpenPractice();
    Frames(0.1);
    Click(u"ButtonBack"_s);
    EXPECT_FALSE(game->Visible());
    EXPECT_TRUE(scene->LoginWindow().Visible());
    Frames(0.1);
    EXPECT_TRUE(scene->LoginWindow().Visible()) << "the login window does not take the closing key as its own";
}

TEST_F(GameScreenViewTest, TheLeavePopupCountsDownAndEscapeClosesOnlyThePopup)
{
    OpenPractice();
    game->LeavePartyPopup().ShowPopup(-3);
    Frame();
    EXPECT_TRUE(game->LeavePopupVisible());
    EXPECT_EQ(game->LeaveDescriptionParameter(), u"-3"_s);
    Screenshot(u"leave-popup"_s);
    Click(u"ButtonLeaveParty"_s);
    Frames(1.0);
    EXPECT_TRUE(game->LeaveButtonParameter().startsWith(u" ("_s)) << game->LeaveButtonParameter().toStdString();
    Screenshot(u"leave-popup-countdown"_s);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(game->LeavePopupVisible());
    EXPECT_TRUE(game->Visible());
}

TEST_F(GameScreenViewTest, LettersThatBreakTheRulesAreLoggedAndTheScreenGoesOn)
{
    OpenPractice();
    Party& party = *game->GetParty();
    party.SetLetters(u"trainers"_s);
    game->RefreshUIBecauseNewPartyState(party, *game->GetUser(), QString());
    Frame();
    EXPECT_TRUE(LogCapture::Errors().join(u' ').contains(u"ERROR-8844"_s)) << LogCapture::Errors().join(u'\n').toStdString();
    EXPECT_TRUE(game->Visible());
    EXPECT_EQ(VisibleTiles().size(), 0);
    EXPECT_TRUE(game->ClockVisible());
    Frames(91);
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundEnded) << "the round still ends";
}

// One round on the dictionary the build generated from the system's word list, when it is there.
class GameScreenRealDictionaryTest : public GameScreenViewTest {
protected:
    bool UseFixtureDictionary() const override { return false; }
    void SetUp() override
    {
        if (!QFile::exists(DictionaryPath(u"dic.EN"_s)))
            GTEST_SKIP() << "no generated English dictionary";
        GameScreenViewTest::SetUp();
    }
};

TEST_F(GameScreenRealDictionaryTest, APracticeRoundOnTheGeneratedDictionary)
{
    OpenPractice();
    const QString letters = game->GetParty()->Letters();
    EXPECT_GE(letters.size(), 6);
    EXPECT_LE(letters.size(), 11);
    const QStringList words = scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(letters);
    ASSERT_GE(words.size(), 30);
    // The longest plain A-Z word, which the test types as keys.
    QString word;
    for (const QString& candidate : words)
        if (std::all_of(candidate.begin(), candidate.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
            word = candidate;
    ASSERT_FALSE(word.isEmpty());
    Type(word.toLower());
    Enter();
    EXPECT_EQ(RoundScore(), word.size() * word.size()) << word.toStdString();
    Screenshot(u"round-real-dictionary"_s);
}

} // namespace
} // namespace Quibblix::Test
