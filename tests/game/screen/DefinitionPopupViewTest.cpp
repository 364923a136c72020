/*
 * Drives the definition popup of the offline game screen in a full scene and checks its two kinds
 * of answer: an English word is looked up in the packaged definitions on a worker, a word of
 * another language gets a button to its wiki page. The fixture replaces the process-wide URL
 * handler with one that records the URLs and reports success. A test calls ShowWordDefinition,
 * runs frames until the popup is no longer busy and then reads the visible items' texts by object
 * name. URL handler and language outlive a test, so TearDown has to put both back.
 */
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "lobby/LinksOut.h"
#include "platform/UrlOpener.h"
#include "support/AccessibleNames.h"
#include "support/SceneFixture.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Languages;

// The definition popup on the real game screen of a practice round, over the packaged English
// dictionary and its definitions as the build made them from WordNet. Links are caught, never opened.
class DefinitionPopupViewTest : public SceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup;
        setup.Device.UtcNow = QDateTime(QDate(2026, 12, 23), QTime(20, 0), Qt::UTC);
        setup.WindowSize = QSize(430, 800);
        setup.ScreenshotFolder = u"game"_s;
        return setup;
    }

    void SetUp() override
    {
        // The check stands before the base SetUp, so a skipped test builds no scene. gtest still
        // calls TearDown after a skip, so what is done there must not need the game pointer.
        if (!QFile::exists(DictionaryPath(u"definitions.EN"_s)))
            GTEST_SKIP() << "no generated English definitions";
        SceneTest::SetUp();
        ASSERT_TRUE(fixture->WaitForDictionary());
        // The handler captures this fixture, so it must be replaced in TearDown before the object
        // is destroyed.
        Platform::UrlOpener::SetHandler([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        game = &scene->OfflineGameController();
        Click(ItemOf(scene->LoginWindow().ButtonOfflineGame()));
        ASSERT_TRUE(game->Visible());
        Frame();
    }

    void TearDown() override
    {
        Platform::UrlOpener::UseSystem();
        // The link test leaves the session in Magyar. The language is shared by the whole process,
        // so English is restored for the next test.
        SwitchTo(Languages::English);
        SceneTest::TearDown();
    }

    static void SwitchTo(Languages language)
    {
        // The language is stored before the event is raised, so that a listener which reads the
        // session already gets the new one.
        Root::Session::SetLanguage(language);
        Q_EMIT Root::ProgramGlobal::LanguageEvents().AfterLanguageChanged();
    }

    GameScreen::DefinitionPopup& Popup() const { return *game->DefinitionPopupElement(); }

    ::testing::AssertionResult Answered()
    {
        // Each check runs a frame before it reads Busy, so the view gets its turns while the
        // worker is still looking.
        return WaitUntil(
            [&] {
                Frame();
                return !Popup().Busy();
            },
            "the definition's answer");
    }

    QString Shown(const QString& name) const
    {
        // The result is empty both for a hidden item and for one without text. The test relies on
        // this to see that the busy line has gone.
        for (QQuickItem* item : fixture->View().AllItems())
            if (item->objectName() == name && item->isVisible())
                return item->property("text").toString();
        return QString();
    }

    GameScreen::GameController* game = nullptr;
    QList<QUrl> opened;
};

TEST_F(DefinitionPopupViewTest, AnEnglishWordShowsWordNetsSensesOfItsLemmaWithoutBlockingTheScreen)
{
    // As a review lists it: the extra letter in lower case and a multiplier's digit.
    game->ShowWordDefinition(u"RAn2"_s);
    // Before the event loop runs again, which may bring the worker's answer.
    EXPECT_TRUE(Popup().Busy()) << "the lookup runs on its worker; the screen goes on meanwhile";
    EXPECT_EQ(Shown(u"DefinitionBusy"_s), u"Looking it up…"_s);
    ASSERT_TRUE(Answered());
    // The digit is dropped and the extra letter raised to upper case: RAn2 is shown as RAN.
    EXPECT_EQ(Shown(u"DefinitionWord"_s), u"RAN"_s);
    EXPECT_EQ(Shown(u"DefinitionBusy"_s), QString());
    const QVariantList meanings = Popup().Meanings();
    ASSERT_FALSE(meanings.isEmpty());
    // RAN is an inflected form, so the first meaning must come from its lemma, the verb run.
    const QVariantMap verb = meanings.first().toMap();
    EXPECT_EQ(verb[u"partOfSpeech"_s].toString(), u"verb"_s);
    EXPECT_EQ(verb[u"lemma"_s].toString(), u"run"_s);
    const QStringList senses = verb[u"senses"_s].toStringList();
    ASSERT_FALSE(senses.isEmpty());
    EXPECT_TRUE(senses.first().contains(u"move fast"_s)) << senses.first().toStdString();
    EXPECT_TRUE(EveryControlIsNamed(window->contentItem()));
    Screenshot(u"definition"_s);

    Type(u"tea"_s);
    EXPECT_TRUE(game->CurrentWordElement()->Text().isEmpty()) << "typing goes nowhere under the popup";
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Popup().Visible());
    EXPECT_TRUE(game->Visible()) << "Escape closes only the popup";

    game->ShowWordDefinition(u"QWERTZ"_s);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Shown(u"DefinitionNotFound"_s), u"No definition found"_s);
    Click(u"ButtonDefinitionClose"_s);
    EXPECT_FALSE(Popup().Visible());
    EXPECT_TRUE(opened.isEmpty()) << "English needs no link";
}

TEST_F(DefinitionPopupViewTest, AnotherLanguagesWordOffersItsWikiPageAndTheButtonOpensIt)
{
    SwitchTo(Languages::Magyar);
    game->ShowWordDefinition(u"KÉR"_s);
    Frame();
    EXPECT_FALSE(Popup().Busy());
    EXPECT_EQ(Shown(u"DefinitionWord"_s), u"KÉR"_s);
    EXPECT_EQ(Shown(u"ButtonDefinitionOpenPage"_s), u"Megnyitás a Wikiszótárban"_s);
    EXPECT_TRUE(opened.isEmpty()) << "nothing opens before the player asks";
    Screenshot(u"definition-link"_s);
    Click(u"ButtonDefinitionOpenPage"_s);
    ASSERT_EQ(opened.size(), 1);
    // The word is lower-cased before it is encoded: KÉR becomes kér, and é is the two UTF-8 bytes
    // C3 A9.
    EXPECT_EQ(opened.first().toEncoded(), "https://hu.wiktionary.org/w/index.php?search=k%C3%A9r"_ba);

    struct Case {
        Languages Language;
        QString Word;
        QByteArray Url;
    };
    // These rows call the URL builder without the popup. The language picks the subdomain, and
    // reserved characters are percent-encoded, so that ? turns into %3F and & into %26.
    const Case cases[] = {
        {Languages::Deutsch, u"ÄPFEL"_s, "https://de.wiktionary.org/w/index.php?search=%C3%A4pfel"_ba},
        {Languages::Espanol, u"AÑO"_s, "https://es.wiktionary.org/w/index.php?search=a%C3%B1o"_ba},
        {Languages::English, u"CAT"_s, "https://en.wiktionary.org/w/index.php?search=cat"_ba},
        // Whatever a word holds stays inside its one query value.
        {Languages::Magyar, u"A/B?C#D&E=F"_s, "https://hu.wiktionary.org/w/index.php?search=a%2Fb%3Fc%23d%26e%3Df"_ba},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lobby::LinksOut::WordPageUrl(c.Language, c.Word).toEncoded(), c.Url) << c.Word.toStdString();
}

} // namespace
} // namespace Quibblix::Test
