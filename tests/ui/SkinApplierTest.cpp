/*
 * Applies skins to items of a small QML view and reads the resulting properties back. A
 * SkinApplier pairs roles of a skin (Source) with parts of an item (Target) and writes the values
 * when it is built, when a mapping is set, on a refresh and when a hidden item appears. The last
 * tests reach the same roles without an applier, through QML bindings and the SkinRoles palette.
 * The current skin is shared state, so the fixture makes new default skins before each test.
 */
#include "support/LogCapture.h"
#include "ui/DefaultSkins.h"
#include "ui/Skin.h"
#include "ui/SkinApplier.h"
#include "ui/SkinRoles.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>
#include <gtest/gtest.h>

using namespace Quibblix::Ui::Skins;
using namespace Qt::StringLiterals;

namespace {

// A real view: items as a window's QML would declare them, one of them an input field with its
// coloured parts and a drop shadow.
const QByteArray VIEW = R"(
import QtQuick
Item {
    objectName: "Window"
    Rectangle { objectName: "Panel"; color: Qt.rgba(1, 1, 1, 0.5) }
    Item {
        objectName: "Field"
        property color underlineNormalColor
        property color helperTextColor
        property bool shadowEnabled: false
        property point shadowDistance
        property bool graphicEnabled: true
    }
    Image { objectName: "Background" }
    Item {
        objectName: "Hidden"; visible: false
        Rectangle { objectName: "Inner"; color: "black" }
    }
}
)";

class SkinApplierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skins must exist before the first applier is built, because an applier paints from
        // the current skin in its constructor.
        CreateDefaultSkins(skins.get());
        QQmlComponent component(&engine);
        component.setData(VIEW, QUrl::fromLocalFile(u"/memory/View.qml"_s));
        // The cast gives null when creation fails or the root is no item; the assertion then
        // prints the QML errors and stops before a test uses the view.
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
    }

    // The search goes through all levels below the root, so it finds Inner inside Hidden. It does
    // not find the root itself.
    QQuickItem* Item(const QString& name) { return root->findChild<QQuickItem*>(name); }
    // Looks up the current skin on each call, so an expectation written after SetCurrentSkin means
    // the new skin.
    static QColor Role(Source source) { return Skin::Current()->GetColor(source); }

    // Members are destroyed in reverse order: the view with its appliers goes before the engine,
    // and the skins that they read go last.
    std::unique_ptr<QObject> skins = std::make_unique<QObject>();
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    Quibblix::Test::LogCapture log;
};

TEST_F(SkinApplierTest, ColourWithoutAlphaKeepsTheElementsOwnOpacity)
{
    QQuickItem* panel = Item(u"Panel"_s);
    // The applier becomes a child of the item, which owns and deletes it; findChild relies on that
    // below. The false in the mapping says to leave out the role's alpha.
    new SkinApplier(panel, {{Source::PanelBackgroundColor, Target::GraphicColor, false}});
    const QColor color = panel->property("color").value<QColor>();
    // rgb() reports full opacity whatever the colour's alpha is, so this compares the colour
    // alone. Opacity has its own check, with room for rounding to a byte: 128 / 255 is 0.502.
    EXPECT_EQ(color.rgb(), Role(Source::PanelBackgroundColor).rgb());
    EXPECT_NEAR(color.alphaF(), 0.5, 0.003);

    auto* applier = panel->findChild<SkinApplier*>();
    // Applies at once: the next line reads the new colour without any refresh.
    applier->SetMapping(Target::GraphicColor, Source::SliderBackgroundColor, true);
    EXPECT_EQ(panel->property("color").value<QColor>(), Role(Source::SliderBackgroundColor)) << "with alpha the role's opacity wins";
    EXPECT_EQ(applier->Mappings.size(), 1) << "SetMapping replaced the mapping of that target";
    EXPECT_EQ(applier->DebugSkin, u"DarkCurves"_s);
}

TEST_F(SkinApplierTest, EveryKindOfTargetTakesItsRole)
{
    QQuickItem* field = Item(u"Field"_s);
    // These mappings cover colours, switches and an offset; the image below covers sprites. Each
    // target writes to a property declared in VIEW, such as ShadowDistance to shadowDistance.
    new SkinApplier(field, {{Source::InputFieldSignColor, Target::TabInputFieldUnderlineNormalColor, true},
                            {Source::BackgroundColorI2, Target::TabInputFieldHelperTextColor, true},
                            {Source::ButtonShadowEnabled, Target::ShadowEnabled, true},
                            {Source::ButtonShadowDistance, Target::ShadowDistance, true},
                            {Source::PanelFrameEnabled, Target::GraphicEnabled, true}});
    new SkinApplier(Item(u"Background"_s), {{Source::BackgroundSprite, Target::ImageSprite, true}});

    const Skin& skin = *Skin::Current();
    EXPECT_EQ(field->property("underlineNormalColor").value<QColor>(), skin.GetColor(Source::InputFieldSignColor));
    EXPECT_EQ(field->property("helperTextColor").value<QColor>(), skin.GetColor(Source::BackgroundColorI2));
    EXPECT_EQ(field->property("shadowEnabled").toBool(), skin.GetBool(Source::ButtonShadowEnabled));
    EXPECT_EQ(field->property("shadowDistance").toPointF(), skin.GetVector2(Source::ButtonShadowDistance));
    EXPECT_EQ(field->property("graphicEnabled").toBool(), skin.GetBool(Source::PanelFrameEnabled));
    EXPECT_EQ(Item(u"Background"_s)->property("source").toUrl(), skin.GetSprite(Source::BackgroundSprite));
    // A mapping that fails is logged instead of thrown, so an empty log is part of the proof.
    EXPECT_TRUE(log.Errors().isEmpty());
}

TEST_F(SkinApplierTest, AFailingMappingIsLoggedAndTheRestStillApply)
{
    QQuickItem* panel = Item(u"Panel"_s);
    // Five mappings give three errors, in mapping order: the panel has no error colour property, a
    // sprite is no colour, and 4242 is no known target. NotSet is skipped silently, and the last
    // mapping must still colour the panel.
    new SkinApplier(panel, {{Source::PrimaryColor, Target::TabInputFieldErrorColor, true},
                            {Source::BackgroundSprite, Target::GraphicColor, true},
                            {Source::PrimaryColor, Target(4242), true},
                            {Source::NotSet, Target::GraphicColor, true},
                            {Source::PrimaryColor, Target::GraphicColor, true}});
    EXPECT_EQ(panel->property("color").value<QColor>(), Role(Source::PrimaryColor));
    const QStringList errors = log.Errors();
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[0].contains(u"TabInputFieldErrorColor"_s) && errors[0].contains(u"Window / Panel"_s)) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains(u"ERROR-6201 Value: BackgroundSprite"_s)) << errors[1].toStdString();
    EXPECT_TRUE(errors[2].contains(u"ERROR-1004"_s)) << errors[2].toStdString();
}

TEST_F(SkinApplierTest, ADisabledApplierOnlyRecordsTheSkin)
{
    QQuickItem* panel = Item(u"Panel"_s);
    // Built without mappings, so the constructor paints nothing. The mapping is filled in after
    // the applier is disabled, which leaves Apply as the one step that could colour the panel.
    auto* applier = new SkinApplier(panel);
    applier->SetEnabled(false);
    applier->Mappings = {{Source::PrimaryColor, Target::GraphicColor, true}};
    applier->Apply(Skin::Get(SkinName::Oak));
    EXPECT_EQ(applier->DebugSkin, u"Oak"_s);
    EXPECT_NE(panel->property("color").value<QColor>(), Skin::Get(SkinName::Oak)->GetColor(Source::PrimaryColor));
}

TEST_F(SkinApplierTest, HiddenElementsCatchUpWhenShown)
{
    // Inner has no visible setting of its own; it is hidden because its parent is. Qt reports that
    // effective visibility for the child.
    QQuickItem* inner = Item(u"Inner"_s);
    new SkinApplier(inner, {{Source::PrimaryColor, Target::GraphicColor, true}});
    new SkinApplier(Item(u"Panel"_s), {{Source::PrimaryColor, Target::GraphicColor, true}});
    EXPECT_EQ(inner->property("color").value<QColor>(), QColor(Qt::black)) << "a hidden element is not coloured";

    Skin::SetCurrentSkin(SkinName::Canada);
    Skin::RefreshSkinAppliersUnder(root.get());
    EXPECT_EQ(Item(u"Panel"_s)->property("color").value<QColor>(), Role(Source::PrimaryColor));
    EXPECT_EQ(inner->property("color").value<QColor>(), QColor(Qt::black));

    // Showing the parent is enough: the applier notices that Inner became visible and paints it
    // with Canada, the skin current by now, without another refresh.
    Item(u"Hidden"_s)->setVisible(true);
    EXPECT_EQ(inner->property("color").value<QColor>(), Role(Source::PrimaryColor));
}

TEST_F(SkinApplierTest, GetMappingFindsByTarget)
{
    auto* applier = new SkinApplier(Item(u"Panel"_s), {{Source::PrimaryColor, Target::GraphicColor, false}});
    ASSERT_TRUE(applier->GetMapping(Target::GraphicColor));
    EXPECT_EQ(applier->GetMapping(Target::GraphicColor)->source, Source::PrimaryColor);
    EXPECT_FALSE(applier->GetMapping(Target::ShadowColor));
    // No mapping had this target, so SetMapping appends one and the count goes from 1 to 2. With a
    // known target it replaces the entry instead.
    applier->SetMapping(Target::ShadowColor, Source::ButtonShadowColor, true);
    EXPECT_EQ(applier->Mappings.size(), 2);
}

TEST_F(SkinApplierTest, ViewsBindToTheCurrentSkinByRole)
{
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Quibblix.Ui
        Rectangle {
            color: Skins.role.PrimaryColor
            border.color: Skins.role.PanelFrameColor
            property url picture: Skins.role.BackgroundSprite
            property string skinName: Skins.name
        })", QUrl::fromLocalFile(u"/memory/Bound.qml"_s));
    std::unique_ptr<QObject> bound(component.create());
    ASSERT_TRUE(bound) << component.errorString().toStdString();
    EXPECT_EQ(bound->property("color").value<QColor>(), Role(Source::PrimaryColor));

    // No applier and no refresh is involved here: the bindings on Skins.role and Skins.name have
    // to re-evaluate on the skin change itself.
    Skin::SetCurrentSkin(SkinName::Maldives);
    EXPECT_EQ(bound->property("color").value<QColor>(), Skin::Get(SkinName::Maldives)->GetColor(Source::PrimaryColor));
    EXPECT_EQ(bound->property("picture").toUrl(), Skin::Get(SkinName::Maldives)->GetSprite(Source::BackgroundSprite));
    EXPECT_EQ(bound->property("skinName").toString(), u"Maldives"_s);
}

TEST_F(SkinApplierTest, EveryRoleIsATypedPropertyOfThePalette)
{
    SkinRoles roles;
    // Not the current skin, so values taken from the current one by mistake would show up as
    // differences.
    const Skin& skin = *Skin::Get(SkinName::Canada);
    roles.Read(skin);
    for (const Source source : AllSources()) {
        const QByteArray name = SourceName(source).toLatin1();
        // Properties are looked up by the role's name. A role added to Source without a matching
        // property gives an invalid variant and ends the test here.
        const QVariant value = roles.property(name.constData());
        ASSERT_TRUE(value.isValid()) << name.constData() << " has no property";
        switch (KindOf(source)) {
        case SourceKind::Color: EXPECT_EQ(value.value<QColor>(), skin.GetColor(source)) << name.constData(); break;
        case SourceKind::Sprite: EXPECT_EQ(value.toUrl(), skin.GetSprite(source)) << name.constData(); break;
        case SourceKind::Switch: EXPECT_EQ(value.toBool(), skin.GetBool(source)) << name.constData(); break;
        case SourceKind::Offset: EXPECT_EQ(value.toPointF(), skin.GetVector2(source)) << name.constData(); break;
        // AllSources must not contain a role without a kind, so reaching this case is a failure.
        case SourceKind::None: ADD_FAILURE() << name.constData(); break;
        }
    }
}

} // namespace
