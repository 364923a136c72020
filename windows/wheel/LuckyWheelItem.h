#pragma once

#include "common/LuckItem.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Windows::Wheel {

// One of the wheel's sixteen sectors: its prize and what the sector shows of it.
class LuckyWheelItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Sectors belong to their wheel")
    // The picture of the sector: the number of the prize's type (0 none, 1 letter, 2 multiplier, 3 star).
    Q_PROPERTY(int spriteIndex READ SpriteIndex NOTIFY changed)
    Q_PROPERTY(QString textForImage READ TextForImage NOTIFY changed)
    Q_PROPERTY(QString textTitle READ TextTitle NOTIFY changed)
    // The skin role the image text is drawn in.
    Q_PROPERTY(QString textForImageRole READ TextForImageRole NOTIFY changed)
public:
    explicit LuckyWheelItem(QObject* parent = nullptr) : QObject(parent) {}

    // Raise "ERROR-1908", "ERROR-8218" and "ERROR-7999" for a type outside the four.
    static QString ImageTextOf(const Common::LuckItem& item);
    static QString TitleOf(const Common::LuckItem& item);
    static QString FullNameOf(const Common::LuckItem& item);

    // Texts follow the current language: a sector set before a language switch is set again.
    void Set(const Common::LuckItem& item);
    const Common::LuckItem& Item() const { return item; }

    int SpriteIndex() const { return int(item.Type); }
    const QString& TextForImage() const { return textForImage; }
    const QString& TextTitle() const { return textTitle; }
    QString TextForImageRole() const;

    Q_SIGNAL void changed();

private:
    Common::LuckItem item;
    QString textForImage;
    QString textTitle;
};

} // namespace Quibblix::Windows::Wheel
