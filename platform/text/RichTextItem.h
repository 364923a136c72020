#pragma once

#include "platform/text/RichTextLayout.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>

namespace Quibblix::Platform::Text {

// A QML text element that draws the game's tag dialect (see RichTextMarkup.h) in the game's
// fonts. The view passes the colour from the skin; tags may colour parts of the text.
// Its implicit size is the laid-out text, so a scroll area can hold a long wrapped list. Views
// import it as `RichText` from Quibblix.Text.
class RichTextItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RichText)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY TextChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY ColorChanged)
    Q_PROPERTY(QFont font READ Font WRITE SetFont NOTIFY FontChanged)
    Q_PROPERTY(Qt::Alignment horizontalAlignment READ HorizontalAlignment WRITE SetHorizontalAlignment NOTIFY
                   HorizontalAlignmentChanged)
    Q_PROPERTY(bool wrap READ Wrap WRITE SetWrap NOTIFY WrapChanged)
    Q_PROPERTY(bool elide READ Elide WRITE SetElide NOTIFY ElideChanged)

public:
    explicit RichTextItem(QQuickItem* parent = nullptr);

    QString Text() const { return text; }
    void SetText(const QString& value);
    QColor Color() const { return color; }
    void SetColor(const QColor& value);
    QFont Font() const { return font; }
    void SetFont(const QFont& value);
    Qt::Alignment HorizontalAlignment() const { return alignment; }
    void SetHorizontalAlignment(Qt::Alignment value);
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    bool Elide() const { return elide; }
    void SetElide(bool value);

    // Width of the first line of `markup` laid out in this element's font and width.
    Q_INVOKABLE qreal FirstLineWidth(const QString& markup) const;
    // Whether this element's font has a glyph for the character (a single code point).
    Q_INVOKABLE bool HasCharacter(uint character) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void TextChanged();
    void ColorChanged();
    void FontChanged();
    void HorizontalAlignmentChanged();
    void WrapChanged();
    void ElideChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    RichTextOptions Options(qreal boxWidth) const;
    void Relayout();

    QString text;
    QColor color = Qt::black;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = false;
    bool elide = false;
    std::unique_ptr<RichTextLayout> layout;
};

} // namespace Quibblix::Platform::Text
