#pragma once

#include "ui/SkinRoles.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Ui::Skins {

// The current skin for the views: every role by its name (SkinRoles), so that a view binds
// `color: Skins.role.PrimaryColor` or `source: Skins.role.BackgroundSprite` and recolours by
// itself when the skin changes. Every engine makes its own, the singleton `Skins` of Quibblix.Ui.
class SkinPalette : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Skins)
    QML_SINGLETON
    Q_PROPERTY(Quibblix::Ui::Skins::SkinRoles* role READ Roles CONSTANT)
    Q_PROPERTY(QString name READ Name NOTIFY NameChanged)
public:
    explicit SkinPalette(QObject* parent = nullptr);

    SkinRoles* Roles() { return &roles; }
    QString Name() const { return name; }

    // Re-reads the current skin; called on every change of the current skin.
    void Refresh();

    Q_SIGNAL void NameChanged();

private:
    SkinRoles roles;
    QString name;
};

} // namespace Quibblix::Ui::Skins
