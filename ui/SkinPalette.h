#pragma once

#include <QObject>
#include <QQmlPropertyMap>

namespace Quibblix::Ui::Skins {

// The current skin for the views: every role by its name, so that a view binds
// `color: Skins.role.PrimaryColor` or `source: Skins.role.BackgroundSprite` and recolours by
// itself when the skin changes.
class SkinPalette : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap* role READ Roles CONSTANT)
    Q_PROPERTY(QString name READ Name NOTIFY NameChanged)
public:
    explicit SkinPalette(QObject* parent = nullptr);

    QQmlPropertyMap* Roles() { return &roles; }
    QString Name() const { return name; }

    // Re-reads the current skin; called on every change of the current skin.
    void Refresh();

    // Makes the palette the QML singleton "Skins" of the module "Quibblix.Ui".
    static void RegisterForQml(SkinPalette* palette);

    Q_SIGNAL void NameChanged();

private:
    QQmlPropertyMap roles;
    QString name;
};

} // namespace Quibblix::Ui::Skins
