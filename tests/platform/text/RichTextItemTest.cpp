/*
 * Loads small QML views and checks that the rich text element draws, measures and lays itself out
 * again when its text or width changes. Show wraps a test's QML in a white rectangle, writes it to
 * a temporary file and loads it; Item then finds elements by objectName, and Grab returns the
 * drawn window for counting coloured pixels. Show has to come first, since before it the view has
 * no root object.
 */
#include "platform/text/RichTextItem.h"
#include "platform/text/TextFonts.h"
#include "support/TestPaths.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Quibblix::Platform::Text;
using Quibblix::Test::ScreenshotPath;

namespace {

// A real view, drawn offscreen: the items a window's view would hold, bound as views bind them.
class RichTextItemTest : public ::testing::Test {
protected:
    // The body lands inside the rectangle, after its own properties, so it has to consist of child
    // elements or further properties. A failed assertion leaves this method but not the calling
    // test, which is why tests check the items they find for null.
    void Show(const QString& body)
    {
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(u"View.qml"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((u"import QtQuick\nimport Quibblix.Text\nRectangle {\n width: 400; height: 120; color: \"white\"\n"_s
                    + body + u"\n}\n"_s)
                       .toUtf8());
        // Closing writes out buffered text; the view would otherwise load an incomplete file.
        file.close();
        view.setSource(QUrl::fromLocalFile(path));
        ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        view.show();
    }

    // Gives null when no element of that type has the name. The view keeps ownership of the item.
    RichTextItem* Item(const char* name) { return view.rootObject()->findChild<RichTextItem*>(QString::fromLatin1(name)); }

    // The saved picture is a by-product for people to look at: the checks use the returned image,
    // and a later grab overwrites the file.
    QImage Grab()
    {
        const QImage image = view.grabWindow();
        image.save(ScreenshotPath(u"text-rich-text-view"_s));
        return image;
    }

    // Declared before the view so that it is destroyed after it, when nothing uses the QML file
    // any more.
    QTemporaryDir folder;
    QQuickView view;
};

// QRect edges are inclusive: left 10 with width 5 gives right 14, hence the <= in both loops. A
// match adds 1, as true converts to 1.
int CountPixels(const QImage& image, QRect area, const std::function<bool(QColor)>& wanted)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += wanted(image.pixelColor(x, y));
    return count;
}

TEST_F(RichTextItemTest, DrawsTheDialectInTheColourTheViewPasses)
{
    Show(uR"(
 RichText { objectName: "line"; x: 10; y: 10; text: "<#FF0000>RED</color> plain"; color: "#0000FF"
            font.pixelSize: 28 }
 RichText { objectName: "symbol"; x: 10; y: 60; text: "\u00C1"; color: "#00A000"
            font.family: Fonts.symbolFamily; font.pixelSize: 40 })"_s);
    RichTextItem* line = Item("line");
    RichTextItem* symbol = Item("symbol");
    ASSERT_TRUE(line && symbol);
    EXPECT_EQ(line->Font().family(), TextFonts::INTERFACE_FAMILY) << "the interface font unless a view says otherwise";
    EXPECT_EQ(symbol->Font().family(), TextFonts::SYMBOL_FAMILY);
    EXPECT_DOUBLE_EQ(line->implicitWidth(), line->FirstLineWidth(line->Text()));
    EXPECT_GT(line->implicitHeight(), 28);

    const QImage image = Grab();
    // Rounded outwards to whole pixels, so that partly covered edges stay inside the area.
    const QRect textArea = line->mapRectToScene(line->boundingRect()).toAlignedRect();
    // The limits pass over smoothed edges: red at half cover on white is about (255, 128, 128) and
    // does not count. Red comes from the tag, blue from the element's own colour.
    EXPECT_GT(CountPixels(image, textArea, [](QColor c) { return c.red() > 200 && c.blue() < 80 && c.green() < 80; }), 30);
    EXPECT_GT(CountPixels(image, textArea, [](QColor c) { return c.blue() > 200 && c.red() < 80; }), 30);
    const QRect symbolArea = symbol->mapRectToScene(symbol->boundingRect()).toAlignedRect();
    EXPECT_GT(CountPixels(image, symbolArea, [](QColor c) { return c.green() > 120 && c.red() < 80 && c.blue() < 80; }),
              30)
        << "the snail in the user's colour";
}

TEST_F(RichTextItemTest, MeasuresAndAnswersForItsOwnFont)
{
    Show(uR"(
 RichText { objectName: "cell"; width: 200; text: "x"; horizontalAlignment: Qt.AlignRight }
 RichText { objectName: "symbol"; font.family: Fonts.symbolFamily })"_s);
    RichTextItem* cell = Item("cell");
    RichTextItem* symbol = Item("symbol");
    ASSERT_TRUE(cell && symbol);
    EXPECT_DOUBLE_EQ(cell->FirstLineWidth(u"<#FFFFFF>Ann<size=80%> (12)</size></color>"_s),
                     FirstLineWidth(u"Ann<size=80%> (12)"_s, cell->Font()));
    // Half of the width of 200 is 100, and with no text after the tag the position alone makes up
    // the line's width.
    EXPECT_NEAR(cell->FirstLineWidth(u"<pos=50%>"_s), 100, 0.01) << "positions are shares of the element's width";
    EXPECT_EQ(cell->HorizontalAlignment(), Qt::AlignRight);
    EXPECT_TRUE(cell->HasCharacter(0x01D5));
    // This code point needs more than 16 bits, so the query has to take whole code points rather
    // than single UTF-16 units.
    EXPECT_FALSE(cell->HasCharacter(0x1F40C));
    EXPECT_TRUE(symbol->HasCharacter(193));
    // The answer is about the element's own font; a letter that some fallback font could supply
    // still counts as absent.
    EXPECT_FALSE(symbol->HasCharacter(u'A'));
}

TEST_F(RichTextItemTest, FollowsTheTextAndTheWidth)
{
    Show(uR"(
 RichText { objectName: "list"; width: 120; wrap: true; text: "APPLE, PEAR" })"_s);
    RichTextItem* list = Item("list");
    ASSERT_TRUE(list);
    const qreal oneLine = list->implicitHeight();
    list->SetText(u"APPLE, PEAR, <#FF0000>PLUM</color>, CHERRY, BANANA, GRAPE"_s);
    // More than twice the height of one line means that the longer text has wrapped onto at least
    // three lines.
    EXPECT_GT(list->implicitHeight(), 2 * oneLine);
    // At this width the whole list fits on one line again, so the height has to fall back to the
    // first value without the text being set anew.
    list->setWidth(1000);
    EXPECT_DOUBLE_EQ(list->implicitHeight(), oneLine);
}

} // namespace
