#pragma once

#include "ui/Skin.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

namespace Quibblix::Ui::Skins {

// A property of an element that a skin role can set.
enum class Target : int {
    NotSet = 0,
    GraphicColor = 1000,
    GraphicEnabled = 1050,
    ImageSprite = 1100,
    TabInputFieldUnderlineNormalColor = 2000,
    TabInputFieldUnderlineHighlightedColor = 2010,
    TabInputFieldHelperTextColor = 2020,
    TabInputFieldErrorColor = 2100,
    ShadowEnabled = 2999,
    ShadowColor = 3000,
    ShadowDistance = 3010,
};

// The enumerator name ("GraphicColor"), as log lines write it.
QString TargetName(Target target);

struct SkinAttributeMapping {
    Source source = Source::NotSet;
    Target target = Target::NotSet;
    // False: the element keeps its own opacity and takes only the role's hue.
    bool Alpha = true;
};

// Recolours one element from the current skin: each mapping names a role and the element's
// property that takes it. The element is any object with the properties named below (a view's
// item or an element model of a window controller):
//   GraphicColor "color", GraphicEnabled "graphicEnabled", ImageSprite "source",
//   the input field's parts "underlineNormalColor", "underlineHighlightedColor",
//   "helperTextColor", "errorColor", and the drop shadow's "shadowEnabled", "shadowColor",
//   "shadowDistance".
// The applier is a child of its element and applies the current skin whenever the element
// becomes visible, so an element that was hidden while the skin changed catches up when shown.
class SkinApplier : public QObject {
    Q_OBJECT
public:
    explicit SkinApplier(QObject* element, QList<SkinAttributeMapping> mappings = {});

    QList<SkinAttributeMapping> Mappings;
    QString DebugSkin;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on) { enabled = on; }

    void Apply();
    void Apply(const Skin* skin);
    void SetMapping(Target target, Source source, bool useAlpha);
    std::optional<SkinAttributeMapping> GetMapping(Target target) const;

    // Visible in the interface tree; an element without a visibility counts as shown.
    bool IsElementShown() const;

private:
    void ApplyMapping(const Skin& skin, const SkinAttributeMapping& mapping);
    Q_SLOT void OnElementVisibilityChanged();

    QPointer<QObject> element;
    bool enabled = true;
};

// The names of an element and its parents from the root down, joined by " / ", as log lines
// name the element they are about.
QString ElementPath(const QObject* element);

} // namespace Quibblix::Ui::Skins
