/*
 * Keeps a finished layout of the text and draws it on each paint. Changes to the text, font,
 * alignment, wrapping, eliding or width rebuild it through Relayout, which also updates the
 * implicit size and asks for a repaint. The constructor builds the first layout, so paint always
 * has one.
 */
#include "platform/text/RichTextItem.h"

#include "platform/text/TextFonts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Platform::Text {

namespace {

constexpr int DEFAULT_PIXEL_SIZE = 16;

} // namespace

RichTextItem::RichTextItem(QQuickItem* parent)
    : QQuickPaintedItem(parent), font(TextFonts::Interface(DEFAULT_PIXEL_SIZE))
{
    Relayout();
}

void RichTextItem::SetText(const QString& value)
{
    if (value == text)
        return;
    text = value;
    Relayout();
    Q_EMIT TextChanged();
}

// Colour is passed in at drawing time, so a repaint is enough and the layout stays.
void RichTextItem::SetColor(const QColor& value)
{
    if (value == color)
        return;
    color = value;
    update();
    Q_EMIT ColorChanged();
}

void RichTextItem::SetFont(const QFont& value)
{
    if (value == font)
        return;
    font = value;
    Relayout();
    Q_EMIT FontChanged();
}

void RichTextItem::SetHorizontalAlignment(Qt::Alignment value)
{
    if (value == alignment)
        return;
    alignment = value;
    Relayout();
    Q_EMIT HorizontalAlignmentChanged();
}

void RichTextItem::SetWrap(bool value)
{
    if (value == wrap)
        return;
    wrap = value;
    Relayout();
    Q_EMIT WrapChanged();
}

void RichTextItem::SetElide(bool value)
{
    if (value == elide)
        return;
    elide = value;
    Relayout();
    Q_EMIT ElideChanged();
}

// Uses a temporary layout; the shown text is untouched.
qreal RichTextItem::FirstLineWidth(const QString& markup) const
{
    return RichTextLayout(markup, Options(width())).FirstLineWidth();
}

bool RichTextItem::HasCharacter(uint character) const
{
    // Qualified, because the member of the same name hides the free function.
    return Quibblix::Platform::Text::HasCharacter(font, char32_t(character));
}

void RichTextItem::paint(QPainter* painter) { layout->Draw(*painter, color); }

void RichTextItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Height plays no part in the layout, so a change of height alone keeps it.
    if (newGeometry.width() != oldGeometry.width())
        Relayout();
}

RichTextOptions RichTextItem::Options(qreal boxWidth) const
{
    return {font, boxWidth, alignment, wrap, elide};
}

void RichTextItem::Relayout()
{
    // Without a width of its own the element takes the text's natural width.
    layout = std::make_unique<RichTextLayout>(text, Options(widthValid() ? width() : 0));
    const QSizeF natural = layout->Size();
    // In an element without its own width this changes the width and so runs Relayout once more
    // through geometryChange; the same text then gives the same size, and it ends there.
    setImplicitSize(natural.width(), natural.height());
    update();
}

} // namespace Quibblix::Platform::Text
