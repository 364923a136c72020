/*
 * Holds one variant per role in a hash and hands the values to QML as typed, read-only properties.
 * Read fills the hash from a skin; each getter names its role and its type and goes through Get,
 * which looks the role up and converts it. The properties share one notify signal, so a change of
 * a single role makes the bindings on the other roles run their getters again as well. Until the
 * first Read the hash is empty and the getters return the default value of their type.
 */
#pragma once

#include "ui/Skin.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QHash>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Ui::Skins {

// The current skin's value of every role, one typed property per role named as the role
// (`Skins.role.PrimaryColor`), so that the QML tools know each. A new role needs its line here;
// a test checks that every role has one.
class SkinRoles : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QUrl BackgroundSprite READ BackgroundSprite NOTIFY changed)
    Q_PROPERTY(QColor BackgroundColor READ BackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor BackgroundColorI READ BackgroundColorI NOTIFY changed)
    Q_PROPERTY(QColor BackgroundColorI2 READ BackgroundColorI2 NOTIFY changed)
    Q_PROPERTY(QColor PrimaryColor READ PrimaryColor NOTIFY changed)
    Q_PROPERTY(QColor PrimaryColorI READ PrimaryColorI NOTIFY changed)
    Q_PROPERTY(QColor LuckyWheelColor READ LuckyWheelColor NOTIFY changed)
    Q_PROPERTY(QColor LuckyWheelColorI READ LuckyWheelColorI NOTIFY changed)
    Q_PROPERTY(QColor PopupBackgroundColor READ PopupBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor PopupFrameColor READ PopupFrameColor NOTIFY changed)
    Q_PROPERTY(QColor ErrorColor READ ErrorColor NOTIFY changed)
    Q_PROPERTY(QColor ErrorColorI READ ErrorColorI NOTIFY changed)
    Q_PROPERTY(QColor InputFieldColor READ InputFieldColor NOTIFY changed)
    Q_PROPERTY(QColor InputFieldColorI READ InputFieldColorI NOTIFY changed)
    Q_PROPERTY(QColor InputFieldSignColor READ InputFieldSignColor NOTIFY changed)
    Q_PROPERTY(QUrl ButtonBackgroundSprite READ ButtonBackgroundSprite NOTIFY changed)
    Q_PROPERTY(QColor ButtonBackgroundColor READ ButtonBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor ButtonTextColor READ ButtonTextColor NOTIFY changed)
    Q_PROPERTY(bool ButtonShadowEnabled READ ButtonShadowEnabled NOTIFY changed)
    Q_PROPERTY(QColor ButtonShadowColor READ ButtonShadowColor NOTIFY changed)
    Q_PROPERTY(QPointF ButtonShadowDistance READ ButtonShadowDistance NOTIFY changed)
    Q_PROPERTY(QColor ToggleSwitchOnBackgroundColor READ ToggleSwitchOnBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor ToggleSwitchOnKnotColor READ ToggleSwitchOnKnotColor NOTIFY changed)
    Q_PROPERTY(QColor ToggleSwitchOffBackgroundColor READ ToggleSwitchOffBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor ToggleSwitchOffKnotColor READ ToggleSwitchOffKnotColor NOTIFY changed)
    Q_PROPERTY(QUrl ButtonEnterBackgroundSprite READ ButtonEnterBackgroundSprite NOTIFY changed)
    Q_PROPERTY(QUrl ButtonLetterBackgroundSprite READ ButtonLetterBackgroundSprite NOTIFY changed)
    Q_PROPERTY(QColor ButtonLetterBackgroundColor READ ButtonLetterBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor ButtonLetterExtraBackgroundColor READ ButtonLetterExtraBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor ButtonLetterTextNormal READ ButtonLetterTextNormal NOTIFY changed)
    Q_PROPERTY(QColor ButtonLetterTextHintFirst READ ButtonLetterTextHintFirst NOTIFY changed)
    Q_PROPERTY(QColor ButtonLetterTextHintRest READ ButtonLetterTextHintRest NOTIFY changed)
    Q_PROPERTY(QColor PanelBackgroundColor READ PanelBackgroundColor NOTIFY changed)
    Q_PROPERTY(bool PanelFrameEnabled READ PanelFrameEnabled NOTIFY changed)
    Q_PROPERTY(QColor PanelFrameColor READ PanelFrameColor NOTIFY changed)
    Q_PROPERTY(QColor PanelTextNormalColor READ PanelTextNormalColor NOTIFY changed)
    Q_PROPERTY(QColor PanelTextLightColor READ PanelTextLightColor NOTIFY changed)
    Q_PROPERTY(QColor PanelTextDarkColor READ PanelTextDarkColor NOTIFY changed)
    Q_PROPERTY(QColor SliderBackgroundColor READ SliderBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor SliderFillColor READ SliderFillColor NOTIFY changed)
    Q_PROPERTY(QColor SliderHandleColor READ SliderHandleColor NOTIFY changed)
    Q_PROPERTY(QUrl PartyInfoBackgroundSprite READ PartyInfoBackgroundSprite NOTIFY changed)
    Q_PROPERTY(QUrl PartyInfoHeaderSprite READ PartyInfoHeaderSprite NOTIFY changed)
    Q_PROPERTY(QUrl PartyInfoAddSprite READ PartyInfoAddSprite NOTIFY changed)
    Q_PROPERTY(QColor PartyInfoButtonAddBackColor READ PartyInfoButtonAddBackColor NOTIFY changed)
    Q_PROPERTY(QColor PartyInfoOpenBackgroundColor READ PartyInfoOpenBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor PartyInfoOpenHeaderColor READ PartyInfoOpenHeaderColor NOTIFY changed)
    Q_PROPERTY(QColor PartyInfoOpenFrameColor READ PartyInfoOpenFrameColor NOTIFY changed)
    Q_PROPERTY(QColor PartyInfoClosedBackgroundColor READ PartyInfoClosedBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor PartyInfoClosedHeaderColor READ PartyInfoClosedHeaderColor NOTIFY changed)
    Q_PROPERTY(QColor PartyInfoClosedFrameColor READ PartyInfoClosedFrameColor NOTIFY changed)

public:
    using QObject::QObject;

    // Takes the skin's values; `changed` once, and only when a value changed.
    void Read(const Skin& skin);

    // The getter, its Q_PROPERTY line and the Source value it passes are tied by their spelling
    // alone: a getter that passes a neighbour's Source still compiles and returns the neighbour's
    // value. The type in the angle brackets has to be one that the stored variant holds or
    // converts to.
    QUrl BackgroundSprite() const { return Get<QUrl>(Source::BackgroundSprite); }
    // A missing colour comes back as an invalid QColor. Its red, green and blue read as 0, so C++
    // code that must tell it from real black asks isValid(). WindowHost::FollowSkin uses this same
    // role for the window's colour, but takes it from the skin directly and not through this
    // getter.
    QColor BackgroundColor() const { return Get<QColor>(Source::BackgroundColor); }
    // This and BackgroundColorI2 are roles of their own in the hash. Neither is computed from
    // BackgroundColor here, so a skin that changes one of the three leaves the other two as they
    // were.
    QColor BackgroundColorI() const { return Get<QColor>(Source::BackgroundColorI); }
    QColor BackgroundColorI2() const { return Get<QColor>(Source::BackgroundColorI2); }
    QColor PrimaryColor() const { return Get<QColor>(Source::PrimaryColor); }
    QColor PrimaryColorI() const { return Get<QColor>(Source::PrimaryColorI); }
    QColor LuckyWheelColor() const { return Get<QColor>(Source::LuckyWheelColor); }
    QColor LuckyWheelColorI() const { return Get<QColor>(Source::LuckyWheelColorI); }
    QColor PopupBackgroundColor() const { return Get<QColor>(Source::PopupBackgroundColor); }
    QColor PopupFrameColor() const { return Get<QColor>(Source::PopupFrameColor); }
    QColor ErrorColor() const { return Get<QColor>(Source::ErrorColor); }
    QColor ErrorColorI() const { return Get<QColor>(Source::ErrorColorI); }
    QColor InputFieldColor() const { return Get<QColor>(Source::InputFieldColor); }
    QColor InputFieldColorI() const { return Get<QColor>(Source::InputFieldColorI); }
    QColor InputFieldSignColor() const { return Get<QColor>(Source::InputFieldSignColor); }
    // An empty QUrl when the role holds nothing. A QML Image with an empty source draws nothing,
    // so the getter needs no special case for it.
    QUrl ButtonBackgroundSprite() const { return Get<QUrl>(Source::ButtonBackgroundSprite); }
    QColor ButtonBackgroundColor() const { return Get<QColor>(Source::ButtonBackgroundColor); }
    QColor ButtonTextColor() const { return Get<QColor>(Source::ButtonTextColor); }
    // False when the role is missing. The shadow's colour and distance are returned whatever this
    // says, so a view that honours the switch has to read it as well.
    bool ButtonShadowEnabled() const { return Get<bool>(Source::ButtonShadowEnabled); }
    QColor ButtonShadowColor() const { return Get<QColor>(Source::ButtonShadowColor); }
    // The one role read as a point. Both coordinates sit in one variant, so a change of either
    // replaces the whole value: going from (2, 3) to (2, 4) counts as one changed role.
    QPointF ButtonShadowDistance() const { return Get<QPointF>(Source::ButtonShadowDistance); }
    // The On and Off pairs are both available at any time. This class holds no switch state, so
    // the choice between the pairs lies with the view that binds them.
    QColor ToggleSwitchOnBackgroundColor() const { return Get<QColor>(Source::ToggleSwitchOnBackgroundColor); }
    QColor ToggleSwitchOnKnotColor() const { return Get<QColor>(Source::ToggleSwitchOnKnotColor); }
    QColor ToggleSwitchOffBackgroundColor() const { return Get<QColor>(Source::ToggleSwitchOffBackgroundColor); }
    QColor ToggleSwitchOffKnotColor() const { return Get<QColor>(Source::ToggleSwitchOffKnotColor); }
    // Returned by value, like the other roles. QUrl shares its data implicitly, so the copy is
    // cheap, and a copy that C++ code keeps stays as it was when the next Read replaces the stored
    // one.
    QUrl ButtonEnterBackgroundSprite() const { return Get<QUrl>(Source::ButtonEnterBackgroundSprite); }
    QUrl ButtonLetterBackgroundSprite() const { return Get<QUrl>(Source::ButtonLetterBackgroundSprite); }
    QColor ButtonLetterBackgroundColor() const { return Get<QColor>(Source::ButtonLetterBackgroundColor); }
    QColor ButtonLetterExtraBackgroundColor() const { return Get<QColor>(Source::ButtonLetterExtraBackgroundColor); }
    // The three letter text colours do not fall back on each other: a missing hint colour is an
    // invalid colour even when the normal one is set.
    QColor ButtonLetterTextNormal() const { return Get<QColor>(Source::ButtonLetterTextNormal); }
    QColor ButtonLetterTextHintFirst() const { return Get<QColor>(Source::ButtonLetterTextHintFirst); }
    QColor ButtonLetterTextHintRest() const { return Get<QColor>(Source::ButtonLetterTextHintRest); }
    QColor PanelBackgroundColor() const { return Get<QColor>(Source::PanelBackgroundColor); }
    // Like ButtonShadowEnabled this only reports a switch: PanelFrameColor keeps its value while
    // this is false.
    bool PanelFrameEnabled() const { return Get<bool>(Source::PanelFrameEnabled); }
    QColor PanelFrameColor() const { return Get<QColor>(Source::PanelFrameColor); }
    QColor PanelTextNormalColor() const { return Get<QColor>(Source::PanelTextNormalColor); }
    QColor PanelTextLightColor() const { return Get<QColor>(Source::PanelTextLightColor); }
    QColor PanelTextDarkColor() const { return Get<QColor>(Source::PanelTextDarkColor); }
    // If a new skin differs from the last in SliderFillColor alone, Read replaces that one variant
    // and sends the signal once. A binding on SliderHandleColor runs too, and gets the colour it
    // had before.
    QColor SliderBackgroundColor() const { return Get<QColor>(Source::SliderBackgroundColor); }
    QColor SliderFillColor() const { return Get<QColor>(Source::SliderFillColor); }
    QColor SliderHandleColor() const { return Get<QColor>(Source::SliderHandleColor); }
    QUrl PartyInfoBackgroundSprite() const { return Get<QUrl>(Source::PartyInfoBackgroundSprite); }
    QUrl PartyInfoHeaderSprite() const { return Get<QUrl>(Source::PartyInfoHeaderSprite); }
    QUrl PartyInfoAddSprite() const { return Get<QUrl>(Source::PartyInfoAddSprite); }
    QColor PartyInfoButtonAddBackColor() const { return Get<QColor>(Source::PartyInfoButtonAddBackColor); }
    // The Open and Closed sets are renewed in the same Read, before the signal goes out, so a view
    // that swaps one set for the other in a binding does not mix colours of two skins.
    QColor PartyInfoOpenBackgroundColor() const { return Get<QColor>(Source::PartyInfoOpenBackgroundColor); }
    QColor PartyInfoOpenHeaderColor() const { return Get<QColor>(Source::PartyInfoOpenHeaderColor); }
    QColor PartyInfoOpenFrameColor() const { return Get<QColor>(Source::PartyInfoOpenFrameColor); }
    QColor PartyInfoClosedBackgroundColor() const { return Get<QColor>(Source::PartyInfoClosedBackgroundColor); }
    QColor PartyInfoClosedHeaderColor() const { return Get<QColor>(Source::PartyInfoClosedHeaderColor); }
    QColor PartyInfoClosedFrameColor() const { return Get<QColor>(Source::PartyInfoClosedFrameColor); }

    // Carries no argument, so a listener cannot tell which role changed and has to read again what
    // it uses. A property line without this as its NOTIFY would leave bindings on the old skin's
    // value.
    Q_SIGNAL void changed();

private:
    // Raises no error. A missing key gives an invalid variant, and value<T>() of that, or of a
    // variant that cannot be converted, gives a default-constructed T. A wrong T therefore shows
    // up as an invalid colour, an empty URL, false or (0, 0), not as a failure.
    template <typename T>
    T Get(Source source) const
    {
        // The key is the same int cast that Read stores under; the two have to stay alike. The
        // lookup inserts nothing.
        return values.value(int(source)).value<T>();
    }

    // Read adds an entry for each role it visits, even when the value is invalid, and afterwards
    // replaces entries without removing them.
    QHash<int, QVariant> values;
};

} // namespace Quibblix::Ui::Skins
