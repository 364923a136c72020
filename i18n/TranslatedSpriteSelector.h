#pragma once

#include "i18n/TranslateableElement.h"

#include <QString>
#include <QStringList>

namespace Quibblix::I18n {

// A picture placed on a window that differs by language: SpriteList holds one picture source per
// language in the order of Languages, and the image shows the one of the current language.
class TranslatedSpriteSelector : public TranslateableElement {
    Q_OBJECT
    Q_PROPERTY(QStringList spriteList READ SpriteList WRITE SetSpriteList NOTIFY spriteListChanged)
    Q_PROPERTY(int translationCount READ TranslationCount NOTIFY spriteListChanged)
    Q_PROPERTY(int index READ Index NOTIFY indexChanged)
    Q_PROPERTY(QString source READ Source NOTIFY pictureChanged)
    Q_PROPERTY(bool imageVisible READ ImageVisible NOTIFY pictureChanged)

public:
    explicit TranslatedSpriteSelector(QObject* parent = nullptr) : TranslateableElement(parent) {}

    // Selects the current language's picture.
    void Refresh() override;

    const QStringList& SpriteList() const { return spriteList; }
    void SetSpriteList(const QStringList& sprites);
    int TranslationCount() const { return int(spriteList.size()); }

    int Index() const { return index; }
    // The picture shown; empty, with the image switched off, when the list has none for the index.
    const QString& Source() const { return source; }
    bool ImageVisible() const { return imageVisible; }

Q_SIGNALS:
    void spriteListChanged();
    void indexChanged();
    void pictureChanged();

protected:
    void BecameVisible() override { Redraw(); }

private:
    void Redraw();

    QStringList spriteList;
    int index = 0;
    QString source;
    bool imageVisible = false;
};

} // namespace Quibblix::I18n
