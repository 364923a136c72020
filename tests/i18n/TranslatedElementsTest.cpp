/*
 * Checks how a text and a picture element follow the current language. Both use its number as an
 * index into their own list, and a switch alone does not redraw them: that takes Refresh or being
 * shown again. Hence the place of each LanguageGuard matters, before an element to set what it
 * starts with, after it to leave it out of date.
 */
#include "LanguageGuard.h"

#include "i18n/TranslatedSpriteSelector.h"
#include "i18n/TranslatedText.h"

#include <gtest/gtest.h>

using namespace Quibblix::I18n;
using namespace Qt::StringLiterals;
using Quibblix::Common::Languages;

namespace {

const QStringList daysAgo = {u"{0} napja"_s, u"{0} days ago"_s, u"vor {0} Tagen"_s, u"Hace {0} días"_s};

} // namespace

TEST(TranslatedText, ShowsTheCurrentLanguageWhenCreated)
{
    const LanguageGuard english(Languages::English);
    const TranslatedText text({u"Igen"_s, u"Yes"_s, u"Ja"_s, u"Sí"_s});
    EXPECT_EQ(text.Text(), u"Yes"_s);
    EXPECT_EQ(text.TranslationCount(), 4);
}

TEST(TranslatedText, ShowsMissingForALanguageWithoutTranslation)
{
    const LanguageGuard spanish(Languages::Espanol);
    // Espanol has index 3, one past the end of these three entries.
    const TranslatedText text({u"Igen"_s, u"Yes"_s, u"Ja"_s});
    EXPECT_EQ(text.Text(), TranslatedText::MISSING_TRANSLATION_TEXT);
}

TEST(TranslatedText, WithoutTranslationsKeepsWhatItShows)
{
    TranslatedText text;
    // With no translations there is nothing to choose from, so Refresh must leave this text alone.
    text.SetText(u"set by code"_s);
    text.Refresh();
    EXPECT_EQ(text.Text(), u"set by code"_s);
    EXPECT_EQ(text.TranslationCount(), 0);
}

TEST(TranslatedText, FormatsWithParametersAndFallsBackToTheUnformattedText)
{
    const LanguageGuard english(Languages::English);
    TranslatedText text(daysAgo);
    EXPECT_EQ(text.Text(), u"{0} days ago"_s) << "no parameters yet";
    text.SetStringFormatParameters({3});
    EXPECT_EQ(text.Text(), u"3 days ago"_s);
    EXPECT_EQ(text.Parameters(), QVariantList{3});

    // One parameter fills only index 0, so formatting {1} fails and the raw text stays.
    TranslatedText secondOnly({u"{1}"_s, u"{1}"_s, u"{1}"_s, u"{1}"_s});
    secondOnly.SetStringFormatParameters({3});
    EXPECT_EQ(secondOnly.Text(), u"{1}"_s);

    TranslatedText plain({u"a}}"_s, u"b}}"_s, u"c}}"_s, u"d}}"_s});
    plain.SetStringFormatParameters({3});
    EXPECT_EQ(plain.Text(), u"b}}"_s) << "a text without \"{\" is never formatted";
}

TEST(TranslatedText, RefreshesOnlyWhenAskedOrShownAgain)
{
    TranslatedText text(daysAgo);
    text.SetStringFormatParameters({2});
    // Counting starts after the parameters are set, so their change of the text is not included.
    int changes = 0;
    QObject::connect(&text, &TranslatedText::textChanged, [&] { ++changes; });

    const LanguageGuard german(Languages::Deutsch);
    EXPECT_EQ(text.Text(), u"2 napja"_s) << "a language switch alone changes nothing";
    text.SetVisible(false);
    text.SetVisible(true);
    EXPECT_EQ(text.Text(), u"vor 2 Tagen"_s);
    // Hiding emits nothing; only the new text on showing counts. SetText and Refresh below then
    // make it 3.
    EXPECT_EQ(changes, 1);

    text.SetText(u"direct"_s);
    EXPECT_EQ(text.Text(), u"direct"_s);
    text.Refresh();
    EXPECT_EQ(text.Text(), u"vor 2 Tagen"_s);
    EXPECT_EQ(changes, 3);
}

TEST(TranslatedSpriteSelector, ShowsThePictureOfTheCurrentLanguage)
{
    TranslatedSpriteSelector selector;
    selector.SetSpriteList({u"hu.png"_s, u"en.png"_s});
    EXPECT_EQ(selector.TranslationCount(), 2);
    selector.Refresh();
    EXPECT_EQ(selector.Source(), u"hu.png"_s);
    EXPECT_TRUE(selector.ImageVisible());

    const LanguageGuard english(Languages::English);
    selector.Refresh();
    EXPECT_EQ(selector.Index(), 1);
    EXPECT_EQ(selector.Source(), u"en.png"_s);
}

TEST(TranslatedSpriteSelector, HidesItsImageForALanguageWithoutPicture)
{
    TranslatedSpriteSelector selector;
    selector.SetSpriteList({u"hu.png"_s, u"en.png"_s});
    const LanguageGuard german(Languages::Deutsch);
    selector.Refresh();
    // The index keeps the number of the language even though the list ends at 1; the image is
    // hidden instead of showing a picture of another language.
    EXPECT_EQ(selector.Index(), 2);
    EXPECT_EQ(selector.Source(), u""_s);
    EXPECT_FALSE(selector.ImageVisible());

    TranslatedSpriteSelector empty;
    empty.Refresh();
    EXPECT_FALSE(empty.ImageVisible());
    EXPECT_EQ(empty.TranslationCount(), 0);
}

TEST(TranslatedSpriteSelector, AHiddenSelectorRedrawsWhenShown)
{
    TranslatedSpriteSelector selector;
    selector.SetSpriteList({u"hu.png"_s, u"en.png"_s});
    selector.SetVisible(false);
    const LanguageGuard english(Languages::English);
    selector.Refresh();
    // While hidden, Refresh still moves the index but leaves the source, so the two disagree until
    // the selector is shown.
    EXPECT_EQ(selector.Index(), 1);
    EXPECT_EQ(selector.Source(), u"hu.png"_s) << "hidden: the picture waits";
    selector.SetVisible(true);
    EXPECT_EQ(selector.Source(), u"en.png"_s);
}
