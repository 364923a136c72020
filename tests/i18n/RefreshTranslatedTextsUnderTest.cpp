/*
 * Checks that a refresh walks the object tree depth first from the given root, updates visible
 * elements and leaves out a hidden one with everything below it. The first test proves the order
 * with a stub that appends its name to a shared list. The second uses real texts and pictures,
 * created before the language is switched, so an old text still showing marks an element the walk
 * did not refresh.
 */
#include "LanguageGuard.h"

#include "i18n/Trans.h"
#include "i18n/TranslatedSpriteSelector.h"
#include "i18n/TranslatedText.h"

#include <gtest/gtest.h>

using namespace Quibblix::I18n;
using namespace Qt::StringLiterals;
using Quibblix::Common::Languages;

namespace {

const QStringList yes = {u"Igen"_s, u"Yes"_s, u"Ja"_s, u"Sí"_s};

// An element that only records when it is refreshed.
class RecordingElement : public TranslateableElement {
public:
    RecordingElement(QString name, QStringList& log, QObject* parent)
        : TranslateableElement(parent), name(std::move(name)), log(log)
    {
    }
    void Refresh() override { log.append(name); }

protected:
    void BecameVisible() override {}

private:
    QString name;
    // Held by reference, so the list has to outlive the elements; the test declares it before the
    // window that owns them.
    QStringList& log;
};

} // namespace

TEST(RefreshTranslatedTextsUnder, RefreshesVisibleElementsInTreeOrder)
{
    QStringList log;
    QObject window;
    new RecordingElement(u"first"_s, log, &window);
    // A plain QObject logs nothing itself, yet the walk has to pass through it to reach nested.
    auto* panel = new QObject(&window);
    auto* nested = new RecordingElement(u"nested"_s, log, panel);
    new RecordingElement(u"deepest"_s, log, nested);
    new RecordingElement(u"last"_s, log, &window);

    Trans::RefreshTranslatedTextsUnder(&window);
    EXPECT_EQ(log, (QStringList{u"first"_s, u"nested"_s, u"deepest"_s, u"last"_s}));

    log.clear();
    Trans::RefreshTranslatedTextsUnder(panel);
    EXPECT_EQ(log, (QStringList{u"nested"_s, u"deepest"_s}));

    Trans::RefreshTranslatedTextsUnder(nullptr);
}

TEST(RefreshTranslatedTextsUnder, SkipsHiddenElementsAndWhatLiesUnderThem)
{
    QObject window;
    auto* shown = new TranslatedText(yes, &window);
    auto* hidden = new TranslatedText(yes, &window);
    hidden->SetVisible(false);
    auto* hiddenPanel = new TranslatedSpriteSelector(&window);
    hiddenPanel->SetVisible(false);
    // Visible itself; only its parent is hidden, so it stays at "Igen" because the walk stops
    // there.
    auto* underHiddenPanel = new TranslatedText(yes, hiddenPanel);
    auto* picture = new TranslatedSpriteSelector(&window);
    picture->SetSpriteList({u"hu.png"_s, u"en.png"_s, u"de.png"_s, u"es.png"_s});

    const LanguageGuard german(Languages::Deutsch);
    Trans::RefreshTranslatedTextsUnder(&window);
    EXPECT_EQ(shown->Text(), u"Ja"_s);
    EXPECT_EQ(picture->Source(), u"de.png"_s);
    EXPECT_EQ(hidden->Text(), u"Igen"_s);
    EXPECT_EQ(underHiddenPanel->Text(), u"Igen"_s);

    hidden->SetVisible(true);
    EXPECT_EQ(hidden->Text(), u"Ja"_s) << "shown again, it catches up by itself";
}
