/*
 * Checks that the built-in skins can be read and drawn. Colours are looked up by role in each skin
 * and compared as contrast ratios, first for the pairs in PAIRS, then more strictly for the high
 * contrast skin, and finally against the pixels of the background picture. The remaining tests
 * load the sprites and draw a QML preview once per skin. The skins are created anew for every
 * test, and the tests reach them through the static functions of Skin.
 */
#include "support/TestPaths.h"
#include "ui/DefaultSkins.h"
#include "ui/Skin.h"

#include <QImage>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtMath>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

using namespace Quibblix::Ui::Skins;
using namespace Qt::StringLiterals;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(const QColor& color)
{
    // The channels arrive as sRGB values from 0 to 1 and must be made linear before they are
    // weighted. The three weights add up to 1, so white gives 1 and black gives 0.
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black on
    // white gives 1.05 / 0.05 = 21, the highest ratio possible, and two equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QImage Load(const QUrl& picture, const QSize& size = {})
{
    // Qt reads embedded resources under a path that starts with a colon, so just the path of the
    // picture's URL is used. A default QSize is invalid and leaves the picture at its own size; a
    // failed read returns a null image, which the callers test for.
    QImageReader reader(u':' + picture.path());
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

// One colour drawn on another, with the lowest contrast ratio accepted for the two. The roles are
// stored instead of colours, so the same table serves every skin.
struct Pair {
    Source text;
    Source surface;
    double minimum; // 4.5 for text, 3 for large letters and switch knobs
};

// The text roles and the surfaces they are drawn on.
const Pair PAIRS[] = {
    {Source::BackgroundColorI, Source::BackgroundColor, 4.5},
    {Source::BackgroundColorI2, Source::BackgroundColor, 4.5},
    {Source::BackgroundColorI, Source::PopupBackgroundColor, 4.5},
    {Source::BackgroundColorI2, Source::PopupBackgroundColor, 4.5},
    {Source::PrimaryColorI, Source::PrimaryColor, 4.5},
    {Source::LuckyWheelColorI, Source::LuckyWheelColor, 4.5},
    {Source::ErrorColorI, Source::ErrorColor, 4.5},
    {Source::ErrorColor, Source::BackgroundColor, 4.5},
    {Source::ErrorColor, Source::PopupBackgroundColor, 4.5},
    {Source::InputFieldColorI, Source::InputFieldColor, 4.5},
    {Source::InputFieldSignColor, Source::InputFieldColor, 3.0},
    {Source::ButtonTextColor, Source::ButtonBackgroundColor, 4.5},
    {Source::ButtonLetterTextNormal, Source::ButtonLetterBackgroundColor, 4.5},
    {Source::ButtonLetterTextNormal, Source::ButtonLetterExtraBackgroundColor, 4.5},
    {Source::ButtonLetterTextHintFirst, Source::ButtonLetterBackgroundColor, 3.0},
    {Source::ButtonLetterTextHintRest, Source::ButtonLetterBackgroundColor, 3.0},
    {Source::PanelTextNormalColor, Source::PanelBackgroundColor, 4.5},
    {Source::PanelTextLightColor, Source::PanelBackgroundColor, 4.5},
    {Source::PanelTextDarkColor, Source::PanelBackgroundColor, 3.0},
    {Source::PanelTextLightColor, Source::PartyInfoOpenBackgroundColor, 4.5},
    {Source::PanelTextLightColor, Source::PartyInfoOpenHeaderColor, 4.5},
    {Source::PanelTextLightColor, Source::PartyInfoClosedBackgroundColor, 4.5},
    {Source::PanelTextLightColor, Source::PartyInfoClosedHeaderColor, 4.5},
    {Source::ToggleSwitchOnKnotColor, Source::ToggleSwitchOnBackgroundColor, 3.0},
    {Source::ToggleSwitchOffKnotColor, Source::ToggleSwitchOffBackgroundColor, 3.0},
};

class DefaultSkinsTest : public ::testing::Test {
protected:
    void SetUp() override { CreateDefaultSkins(owner.get()); }

    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
};

TEST_F(DefaultSkinsTest, TextStaysReadableOnItsSurface)
{
    for (const Skin* skin : Skin::All())
        for (const Pair& pair : PAIRS) {
            const double ratio = Contrast(skin->GetColor(pair.text), skin->GetColor(pair.surface));
            // An expectation does not stop the loops, so one run reports every failing pair of
            // every skin, named by skin and roles.
            EXPECT_GE(ratio, pair.minimum) << SkinNameText(skin->Name()).toStdString() << ": " << SourceName(pair.text).toStdString()
                                           << " on " << SourceName(pair.surface).toStdString();
        }
}

TEST_F(DefaultSkinsTest, TheHighContrastSkinKeepsSevenToOneForEveryPair)
{
    const Skin* skin = Skin::Get(SkinName::HighContrast);
    ASSERT_NE(skin, nullptr);
    // Besides the common pairs: hinted letters on the extra letter's tile, and the flying word
    // and the primary buttons' colour as text on the background.
    std::vector<Pair> pairs(std::begin(PAIRS), std::end(PAIRS));
    pairs.push_back({Source::ButtonLetterTextHintFirst, Source::ButtonLetterExtraBackgroundColor, 7});
    pairs.push_back({Source::ButtonLetterTextHintRest, Source::ButtonLetterExtraBackgroundColor, 7});
    pairs.push_back({Source::PrimaryColor, Source::BackgroundColor, 7});
    pairs.push_back({Source::BackgroundColorI, Source::PanelBackgroundColor, 7});
    // The minimum stored in a pair is not used here: 7 applies to them all, including those that
    // PAIRS accepts at 3 or 4.5.
    for (const Pair& pair : pairs) {
        const double ratio = Contrast(skin->GetColor(pair.text), skin->GetColor(pair.surface));
        EXPECT_GE(ratio, 7.0) << SourceName(pair.text).toStdString() << " on " << SourceName(pair.surface).toStdString();
    }
}

TEST_F(DefaultSkinsTest, TextOnTheBackgroundPictureIsReadableEverywhere)
{
    for (const Skin* skin : Skin::All()) {
        // Reading the picture at 180 by 320 limits the work to 57,600 pixels per skin. The
        // contrast is therefore measured on the scaled picture, where fine details may be blended
        // with their surroundings.
        const QImage background = Load(skin->GetSprite(Source::BackgroundSprite), QSize(180, 320));
        ASSERT_FALSE(background.isNull()) << SkinNameText(skin->Name()).toStdString();
        // Starts at the highest possible ratio, so that any pixel can lower it. Both text colours
        // are measured against each pixel and the weaker one counts.
        double worst = 21;
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x) {
                const QColor pixel = background.pixelColor(x, y);
                worst = qMin(worst, qMin(Contrast(skin->GetColor(Source::BackgroundColorI), pixel),
                                         Contrast(skin->GetColor(Source::BackgroundColorI2), pixel)));
            }
        EXPECT_GE(worst, 4.5) << SkinNameText(skin->Name()).toStdString();
    }
}

TEST_F(DefaultSkinsTest, EveryPictureLoads)
{
    for (const Skin* skin : Skin::All())
        for (const Source source : AllSources()) {
            if (KindOf(source) != SourceKind::Sprite)
                continue;
            EXPECT_FALSE(Load(skin->GetSprite(source)).isNull())
                << SkinNameText(skin->Name()).toStdString() << ": " << SourceName(source).toStdString();
        }
}

// Draws every role of each skin and saves the pictures under the build folder for a person to
// look at (screenshots/skins/<name>.png).
TEST_F(DefaultSkinsTest, PreviewsOfAllSkinsAreSaved)
{
    // The graphics API has to be chosen before the first window is created. The software renderer
    // lets the pictures be drawn without a GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(Quibblix::Test::FixturePath(u"ui/SkinPreview.qml"_s)));
    std::unique_ptr<QQuickItem> preview(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(preview) << component.errorString().toStdString();

    QQuickWindow window;
    window.resize(int(preview->width()), int(preview->height()));
    // This sets the visual parent and leaves ownership with the unique_ptr. The window is declared
    // later and so is destroyed first, while the engine and the component outlive the preview.
    preview->setParentItem(window.contentItem());
    QImage previous;
    for (const Skin* skin : Skin::All()) {
        // The skin must be switched before the grab, because grabWindow renders the scene at that
        // moment and the preview takes its colours from the current skin.
        Skin::SetCurrentSkin(skin->Name());
        const QImage shot = window.grabWindow();
        ASSERT_FALSE(shot.isNull());
        // Compares neighbours in the list, so two equal skins further apart would pass. The first
        // picture is compared with a null image and differs from it.
        EXPECT_NE(shot, previous) << SkinNameText(skin->Name()).toStdString() << " looks like the skin before it";
        previous = shot;
        EXPECT_TRUE(shot.save(Quibblix::Test::ScreenshotPath(u"skins/"_s + SkinNameText(skin->Name()))));
    }
}

} // namespace
