#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QUrl>

namespace Quibblix::Ui::Skins {

enum class SkinName : int { DarkCurves = 0, Metal = 1, Pink = 2, Brown = 3, Maldives = 4, Train = 5, Canada = 6, Creek = 7, Snow = 8, Oak = 9,
                            HighContrast = 10 };

// The enumerator name ("DarkCurves"); the number for a name outside the list.
QString SkinNameText(SkinName name);

// A role of a skin: what an element shows, not how it looks. The values are stored in mappings
// of the interface, so they never change.
enum class Source : int {
    NotSet = 0,
    BackgroundSprite = 90,
    BackgroundColor = 100,
    BackgroundColorI = 110,
    BackgroundColorI2 = 120,
    PrimaryColor = 200,
    PrimaryColorI = 210,
    LuckyWheelColor = 230,
    LuckyWheelColorI = 240,
    PopupBackgroundColor = 300,
    PopupFrameColor = 310,
    ErrorColor = 400,
    ErrorColorI = 410,
    InputFieldColor = 500,
    InputFieldColorI = 510,
    InputFieldSignColor = 530,
    ButtonBackgroundSprite = 570,
    ButtonBackgroundColor = 580,
    ButtonTextColor = 590,
    ButtonShadowEnabled = 599,
    ButtonShadowColor = 600,
    ButtonShadowDistance = 610,
    ToggleSwitchOnBackgroundColor = 700,
    ToggleSwitchOnKnotColor = 710,
    ToggleSwitchOffBackgroundColor = 720,
    ToggleSwitchOffKnotColor = 730,
    ButtonEnterBackgroundSprite = 760,
    ButtonLetterBackgroundSprite = 790,
    ButtonLetterBackgroundColor = 795,
    ButtonLetterExtraBackgroundColor = 797,
    ButtonLetterTextNormal = 801,
    ButtonLetterTextHintFirst = 802,
    ButtonLetterTextHintRest = 803,
    PanelBackgroundColor = 900,
    PanelFrameEnabled = 904,
    PanelFrameColor = 905,
    PanelTextNormalColor = 910,
    PanelTextLightColor = 920,
    PanelTextDarkColor = 930,
    SliderBackgroundColor = 1110,
    SliderFillColor = 1120,
    SliderHandleColor = 1130,
    PartyInfoBackgroundSprite = 1200,
    PartyInfoHeaderSprite = 1220,
    PartyInfoAddSprite = 1230,
    PartyInfoButtonAddBackColor = 1235,
    PartyInfoOpenBackgroundColor = 1240,
    PartyInfoOpenHeaderColor = 1250,
    PartyInfoOpenFrameColor = 1260,
    PartyInfoClosedBackgroundColor = 1270,
    PartyInfoClosedHeaderColor = 1280,
    PartyInfoClosedFrameColor = 1290,
};

enum class SourceKind { None, Color, Sprite, Switch, Offset };

SourceKind KindOf(Source source);
// The enumerator name ("PrimaryColor"), as error messages and the view's role names write it.
QString SourceName(Source source);
// Every role but NotSet, in the order of their values.
const QList<Source>& AllSources();

// Raised after the current skin changed. Appliers do not listen to it: whoever changes the skin
// re-applies the shown ones (Skin::RefreshSkinAppliersUnder) and hidden ones apply when shown.
// The views' palette follows it at once.
class SkinEvents : public QObject {
    Q_OBJECT
public:
    Q_SIGNAL void OnSkinCurrentChanged();
};

// One colour skin: a value for every role. Each skin registers itself when created and is the
// current one when it is the first; the list keeps the creation order, which is the order the
// settings window offers them in.
class Skin : public QObject {
    Q_OBJECT
public:
    explicit Skin(SkinName name, QObject* parent = nullptr);

    SkinName Name() const { return name; }

    QColor GetColor(Source source) const;
    bool GetBool(Source source) const;
    QPointF GetVector2(Source source) const;
    QUrl GetSprite(Source source) const;

    void SetColor(Source source, const QColor& color);
    void SetBool(Source source, bool on);
    void SetVector2(Source source, const QPointF& offset);
    void SetSprite(Source source, const QUrl& picture);

    static Skin* Current() { return current; }
    static Skin* Get(SkinName name);
    static QList<Skin*> All();
    static void SetCurrentSkin(SkinName name);
    // Wraps around the number of skins, so a stored index from a build with more skins still
    // selects one.
    static void SetCurrentSkin(int index);
    static void SetCurrentSkinToNext(QObject* root = nullptr);
    static void RefreshSkinAppliersUnder(QObject* root);
    static void PurgeNullsFromAll();
    static SkinEvents& Events();

private:
    SkinName name;
    QHash<Source, QColor> colors;
    QHash<Source, QUrl> sprites;
    bool buttonShadowEnabled = true;
    bool panelFrameEnabled = false;
    QPointF buttonShadowDistance{5, 5}; // right and below: y grows downwards on the screen

    static inline QList<QPointer<Skin>> all;
    static inline QPointer<Skin> current;
};

} // namespace Quibblix::Ui::Skins
