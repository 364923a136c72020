/*
 * Turns parsed markup into shaped QTextLayout objects and paints them. The constructor does the
 * whole layout: each parsed line becomes one or more pieces (text plus format ranges), which are
 * shaped, placed at the running `y` and stored, while `lineWidths` and `size` grow alongside. A
 * line with a single segment and no position flows, so it may wrap, elide and align; other lines
 * are set piece by piece on a shared baseline. Drawing only replays the stored layouts.
 */
#include "platform/text/RichTextLayout.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform::Text {

namespace {

// Type sizes outside this range are no use on a screen, and huge ones cost a lot to rasterise.
constexpr int MIN_PIXEL_SIZE = 1;
constexpr int MAX_PIXEL_SIZE = 512;
// Positions far outside the box only waste layout; the text is off the box either way.
constexpr double MAX_POS_PERCENT = 1000;
// A line width that never makes text break; QTextLine clamps it to its own range.
constexpr qreal UNBOUNDED = 1e6;

int PixelSizeOf(const QFont& font)
{
    // A font set in points reports a pixel size of -1; QFontInfo then gives the size it resolves
    // to.
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

RichTextLayout::RichTextLayout(QStringView markup, const RichTextOptions& options)
    : options(options), pixelSize(PixelSizeOf(options.Font))
{
    // A negative width becomes 0, which the layout methods treat as unbounded.
    this->options.Width = qMax<qreal>(0, options.Width);
    for (const RichTextLine& line : ParseRichText(markup)) {
        // front() relies on the parser starting each line with a segment, even an empty line.
        const RichTextSegment& first = line.Segments.front();
        if (line.Segments.size() == 1 && !first.PosPercent) {
            LayOutFlowing(PieceOf(first, 0));
            continue;
        }
        std::vector<Piece> pieces;
        for (const RichTextSegment& segment : line.Segments) {
            // Text before the first position tag has no position and starts at 0.
            const double percent = std::clamp(segment.PosPercent.value_or(0), -MAX_POS_PERCENT, MAX_POS_PERCENT);
            // In a box 400 wide, 12.5 percent puts the piece at x = 50.
            pieces.push_back(PieceOf(segment, percent / 100 * this->options.Width));
        }
        LayOutPositioned(pieces);
    }
    // Both layout methods advance `y` past what they place, so it now holds the total height.
    size.setHeight(y);
}

RichTextLayout::Piece RichTextLayout::PieceOf(const RichTextSegment& segment, qreal x) const
{
    Piece piece;
    piece.X = x;
    for (const RichTextSpan& span : segment.Spans) {
        // With text at 20 pixels, 80 percent gives 16, while a size of 70 pixels stays 70. The
        // clamp below also turns 0 into 1, as Qt accepts only pixel sizes above zero.
        const double pixels = span.Size.Unit == RichTextSize::Units::Percent ? pixelSize * span.Size.Value / 100
                                                                             : span.Size.Value;
        QFont font = options.Font;
        font.setPixelSize(std::clamp(qRound(pixels), MIN_PIXEL_SIZE, MAX_PIXEL_SIZE));
        QTextCharFormat format;
        format.setFont(font);
        // Must follow setFont, which writes the font's own strike-out into the format.
        format.setFontStrikeOut(span.Strike);
        if (span.Argb)
            format.setForeground(QColor::fromRgba(*span.Argb));
        // The range starts at the length so far, so it is added before the text. The ranges end up
        // adjoining and in ascending order, which Cut relies on.
        piece.Formats.append({int(piece.Text.size()), int(span.Text.size()), format});
        piece.Text += span.Text;
    }
    // Lines break only where the markup says so.
    for (QChar& c : piece.Text)
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == u'\r')
            c = u' ';
    // Separators were replaced one character for one, so the format ranges still fit the text.
    return piece;
}

// At UNBOUNDED width the result has exactly one line, even for empty text; callers that read
// lineAt(0) depend on that.
std::unique_ptr<QTextLayout> RichTextLayout::Shape(const Piece& piece, qreal width)
{
    auto layout = std::make_unique<QTextLayout>(piece.Text, options.Font);
    const bool wraps = width < UNBOUNDED;
    QTextOption textOption;
    textOption.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(textOption);
    layout->setFormats(piece.Formats);
    layout->beginLayout();
    // Each line needs its width before the next is created, because the next starts where this one
    // ended. Without wrapping, the invalid QTextLine ends the loop after one round.
    for (QTextLine line = layout->createLine(); line.isValid(); line = wraps ? layout->createLine() : QTextLine())
        line.setLineWidth(width);
    layout->endLayout();
    return layout;
}

std::unique_ptr<QTextLayout> RichTextLayout::ShapeElided(const Piece& piece, qreal available)
{
    auto full = Shape(piece, UNBOUNDED);
    if (full->lineAt(0).naturalTextWidth() <= available)
        return full;
    const QString ellipsis = u"…"_s;
    const qreal ellipsisWidth = QFontMetricsF(options.Font).horizontalAdvance(ellipsis);
    // With 100 available and an ellipsis 10 wide, this picks the cursor position nearest to 90. It
    // can lie slightly beyond, so it is only a first guess for the loop below.
    int cut = full->lineAt(0).xToCursor(qMax<qreal>(0, available - ellipsisWidth), QTextLine::CursorBetweenCharacters);
    // The ellipsis takes the look of the text before it, which may be larger than the font's.
    for (;;) {
        auto elided = Shape(Cut(piece, cut, ellipsis), UNBOUNDED);
        // At cut 0 only the ellipsis is left; it is returned even if it is too wide, which
        // guarantees that the loop ends.
        if (cut == 0 || elided->lineAt(0).naturalTextWidth() <= available)
            return elided;
        // Steps back by a whole cursor position, so a surrogate pair or a combined character is
        // not split.
        cut = full->previousCursorPosition(cut);
    }
}

// Two ranges of 5 characters cut at length 7 become 5 and 2, and a one-character ending then
// stretches the last to 3. At length 0 no range is left, and the ending shows in the layout's own
// font.
RichTextLayout::Piece RichTextLayout::Cut(const Piece& piece, int length, const QString& ending)
{
    Piece cut{piece.Text.left(length) + ending, {}, piece.X};
    for (QTextLayout::FormatRange range : piece.Formats) {
        if (range.start >= length)
            break;
        range.length = qMin(range.length, length - range.start);
        cut.Formats.append(range);
    }
    if (!cut.Formats.isEmpty())
        cut.Formats.last().length += int(ending.size());
    return cut;
}

void RichTextLayout::LayOutFlowing(const Piece& piece)
{
    // Wrapping and eliding both need a width to fit. If both are asked for, wrapping wins.
    const bool bounded = options.Width > 0;
    auto layout = options.Wrap && bounded ? Shape(piece, options.Width)
        : options.Elide && bounded        ? ShapeElided(piece, options.Width)
                                          : Shape(piece, UNBOUNDED);
    for (int i = 0; i < layout->lineCount(); ++i) {
        QTextLine line = layout->lineAt(i);
        const qreal width = line.naturalTextWidth();
        // Positions are relative to the box, not to the layout, so alignment is worked out per
        // line from its natural width.
        line.setPosition({AlignedX(width), y});
        y += line.height();
        lineWidths.push_back(width);
        size.setWidth(qMax(size.width(), width));
    }
    layouts.push_back(std::move(layout));
}

// Works in two passes: the first shapes the pieces and finds the largest ascent and descent, the
// second places them, since the baseline is unknown until all are measured.
void RichTextLayout::LayOutPositioned(const std::vector<Piece>& pieces)
{
    std::vector<std::unique_ptr<QTextLayout>> shaped;
    qreal ascent = 0;
    qreal descent = 0;
    qreal extent = 0;
    for (const Piece& piece : pieces) {
        // Only the last piece is elided, against the space from its start to the box's right edge.
        // Earlier pieces keep their full width, even where they run into the next one.
        const bool last = &piece == &pieces.back();
        shaped.push_back(last && options.Elide && options.Width > 0 ? ShapeElided(piece, options.Width - piece.X)
                                                                    : Shape(piece, UNBOUNDED));
        const QTextLine line = shaped.back()->lineAt(0);
        ascent = qMax(ascent, line.ascent());
        descent = qMax(descent, line.descent());
        extent = qMax(extent, piece.X + line.naturalTextWidth());
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        QTextLine line = shaped[i]->lineAt(0);
        // Lowers smaller text onto the common baseline: with a largest ascent of 16, a piece with
        // ascent 10 starts 6 below `y`.
        line.setPosition({pieces[i].X, y + ascent - line.ascent()});
        layouts.push_back(std::move(shaped[i]));
    }
    y += ascent + descent;
    lineWidths.push_back(extent);
    size.setWidth(qMax(size.width(), extent));
}

// A line wider than the box gets a negative x: 120 in a box of 100 starts at -10 when centred and
// at -20 when right-aligned.
qreal RichTextLayout::AlignedX(qreal lineWidth) const
{
    if (options.Width <= 0)
        return 0;
    if (options.Alignment & Qt::AlignHCenter)
        return (options.Width - lineWidth) / 2;
    if (options.Alignment & Qt::AlignRight)
        return options.Width - lineWidth;
    return 0;
}

void RichTextLayout::Draw(QPainter& painter, const QColor& color) const
{
    painter.save();
    painter.setPen(color);
    // The lines already carry their place in the box, so the layouts share the painter's origin as
    // the box's top left corner.
    for (const auto& layout : layouts)
        layout->draw(&painter, {});
    painter.restore();
}

qreal FirstLineWidth(QStringView markup, const QFont& font, qreal boxWidth)
{
    // Wrapping and eliding stay off, so the box width matters only for position tags.
    return RichTextLayout(markup, {font, boxWidth}).FirstLineWidth();
}

} // namespace Quibblix::Platform::Text
