/*
 * Pins down when a control passes on the user's act, when a change is signalled, and how values
 * are kept in range. Calls made for the user, such as Click, Toggle, Move and Choose, are told
 * apart from setters such as SetChecked and SetValue. Signals are counted with QSignalSpy, which
 * records only what is emitted after it is made, so the place where a spy is created matters.
 */
#include "ui/elements/ButtonElement.h"
#include "ui/elements/ImageElement.h"
#include "ui/elements/InputFieldElement.h"
#include "ui/elements/ListElement.h"
#include "ui/elements/SliderElement.h"
#include "ui/elements/TextElement.h"
#include "ui/elements/ToggleElement.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace Quibblix::Ui;
using namespace Qt::StringLiterals;

namespace {

// One control of each kind that reacts to the view, with the act the view sends and the signal
// the controller hears.
struct Reaction {
    const char* kind;
    std::function<ControlElement*()> make;
    // A SIGNAL string rather than a member pointer, so that signals of different classes fit one
    // table.
    const char* heard;
    // The cast inside holds only because make in the same row builds that very type.
    std::function<void(ControlElement&)> act;
};

const Reaction REACTIONS[] = {
    {"button click", [] { return new ButtonElement(u"ButtonLogin"_s); }, SIGNAL(clicked()),
     [](ControlElement& e) { static_cast<ButtonElement&>(e).Click(); }},
    {"button long click", [] { return new ButtonElement(u"ButtonHeader"_s); }, SIGNAL(longClicked()),
     [](ControlElement& e) { static_cast<ButtonElement&>(e).LongClick(); }},
    {"toggle", [] { return new ToggleElement(u"SavePasswordToggle"_s); }, SIGNAL(toggled(bool)),
     [](ControlElement& e) { static_cast<ToggleElement&>(e).Toggle(true); }},
    {"slider", [] { return new SliderElement(u"MusicVolumeSlider"_s, 0, 10); }, SIGNAL(moved(int)),
     [](ControlElement& e) { static_cast<SliderElement&>(e).Move(4); }},
    {"list", [] {
         auto* list = new ListElement(u"LanguageList"_s);
         // Choose(1) needs a second line to exist; on an empty list even the shown, interactable
         // case would stay silent.
         list->SetItems({u"Magyar"_s, u"English"_s});
         return list;
     },
     SIGNAL(chosen(int)), [](ControlElement& e) { static_cast<ListElement&>(e).Choose(1); }},
};

} // namespace

TEST(Elements, AControlReactsOnlyWhileShownAndInteractable)
{
    for (const Reaction& reaction : REACTIONS) {
        SCOPED_TRACE(reaction.kind);
        // Only true with true may be heard. A new element for each combination keeps what one act
        // left behind, such as a toggle already on, from hiding the next signal.
        for (const auto& [visible, interactable] : {std::pair{true, true}, {false, true}, {true, false}, {false, false}}) {
            std::unique_ptr<ControlElement> element(reaction.make());
            element->SetVisible(visible);
            element->SetInteractable(interactable);
            QSignalSpy heard(element.get(), reaction.heard);
            reaction.act(*element);
            EXPECT_EQ(heard.size(), visible && interactable ? 1 : 0) << "visible " << visible << ", interactable " << interactable;
        }
    }
}

TEST(Elements, ChangeSignalsComeOnlyOnAChange)
{
    TextElement text(u"ScoreText"_s);
    InputFieldElement field(u"UserNameInputField"_s);
    ImageElement image(u"RoundEndedImage"_s);
    ToggleElement toggle(u"SavePasswordToggle"_s);
    // Each row's value differs from what the element starts with, so the first set must signal.
    // Elements can serve several rows because each row changes another property.
    const struct {
        const char* what;
        QObject* element;
        const char* signal;
        std::function<void()> set;
    } changes[] = {
        {"visible", &text, SIGNAL(visibleChanged()), [&] { text.SetVisible(false); }},
        {"interactable", &field, SIGNAL(interactableChanged()), [&] { field.SetInteractable(false); }},
        {"text", &text, SIGNAL(textChanged()), [&] { text.SetText(u"120"_s); }},
        {"color", &text, SIGNAL(colorChanged()), [&] { text.SetColor(u"#ff8000"_s); }},
        {"field text", &field, SIGNAL(textChanged()), [&] { field.SetText(u"anna"_s); }},
        {"error text", &field, SIGNAL(errorTextChanged()), [&] { field.SetErrorText(u"wrong"_s); }},
        {"source", &image, SIGNAL(sourceChanged()), [&] { image.SetSource(u"snail"_s); }},
        {"opacity", &image, SIGNAL(opacityChanged()), [&] { image.SetOpacity(0.5); }},
        {"checked", &toggle, SIGNAL(checkedChanged()), [&] { toggle.SetChecked(true); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        QSignalSpy spy(change.element, change.signal);
        // The second, identical call must add nothing to the spy.
        change.set();
        change.set();
        EXPECT_EQ(spy.size(), 1);
    }
}

TEST(Elements, AFieldIsMarkedWhileItHasAnError)
{
    InputFieldElement field(u"PasswordInputField"_s);
    EXPECT_FALSE(field.IsMarked());
    field.SetErrorText(u"The password is wrong"_s);
    EXPECT_TRUE(field.IsMarked());
    field.SetErrorText({});
    EXPECT_FALSE(field.IsMarked());
}

TEST(Elements, ATogglesFlipByTheUserIsHeardTheRulesOwnIsNot)
{
    ToggleElement toggle(u"SavePasswordToggle"_s);
    QSignalSpy toggled(&toggle, &ToggleElement::toggled);
    // This also readies the next step: Toggle(false) is then a real flip from on to off.
    toggle.SetChecked(true);
    EXPECT_TRUE(toggled.isEmpty());
    toggle.Toggle(false);
    EXPECT_FALSE(toggle.Checked());
    ASSERT_EQ(toggled.size(), 1);
    EXPECT_FALSE(toggled.first().first().toBool());
}

TEST(Elements, ASliderKeepsItsValueWithinItsRange)
{
    // The bounds come reversed, 10 before 0, and are put in order.
    SliderElement slider(u"MusicVolumeSlider"_s, 10, 0);
    EXPECT_EQ(slider.Minimum(), 0);
    EXPECT_EQ(slider.Maximum(), 10);
    EXPECT_EQ(slider.Value(), 0);
    slider.SetValue(14);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value(), 0);

    // Shrinking the range to 0..5 pulls 8 down to 5, which counts as a change of value. The spy is
    // made after SetValue(8), so it counts this change alone.
    slider.SetValue(8);
    QSignalSpy valueChanged(&slider, &SliderElement::valueChanged);
    slider.SetRange(0, 5);
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_EQ(valueChanged.size(), 1);

    QSignalSpy moved(&slider, &SliderElement::moved);
    slider.Move(9);
    EXPECT_TRUE(moved.isEmpty()) << "a move past the end where the slider stands already changes nothing";
    // From 5 to 2 is a real move, and the signal carries the new value.
    slider.Move(2);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved.first().first().toInt(), 2);
}

TEST(Elements, AListChoosesOnlyALineItHas)
{
    ListElement list(u"LanguageList"_s);
    list.SetCurrentIndex(0);
    EXPECT_EQ(list.CurrentIndex(), -1);

    list.SetItems({u"Magyar"_s, u"English"_s, u"Deutsch"_s});
    QSignalSpy chosen(&list, &ListElement::chosen);
    // Three items allow 0 to 2, so 3 and -1 lie just outside at either end.
    list.Choose(3);
    list.Choose(-1);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(list.CurrentIndex(), -1);

    list.Choose(2);
    EXPECT_EQ(list.CurrentIndex(), 2);
    list.SetItems({u"Magyar"_s, u"English"_s, u"Español"_s});
    EXPECT_EQ(list.CurrentIndex(), 2) << "the choice still points at a line";
    // One line leaves only index 0, so the old 2 is dropped rather than moved to the last line.
    list.SetItems({u"Magyar"_s});
    EXPECT_EQ(list.CurrentIndex(), -1);
}

TEST(Elements, AnImagesOpacityStaysBetweenClearAndOpaque)
{
    ImageElement image(u"SnailMover"_s);
    // Values outside the range go to the nearer end: -1.0 becomes 0.0 and 3.0 becomes 1.0.
    for (const auto& [wanted, kept] : {std::pair{0.25, 0.25}, {-1.0, 0.0}, {3.0, 1.0}}) {
        image.SetOpacity(wanted);
        EXPECT_DOUBLE_EQ(image.Opacity(), kept) << wanted;
    }
}
