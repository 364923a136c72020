/*
 * Parses the tag dialect in one pass from left to right. ParseRichText feeds characters, line
 * breaks and tag candidates to a Builder, which gathers text in `pending` and keeps stacks of open
 * colours and sizes plus a strike-through depth. The text gathered so far has to be flushed into a
 * span before the look, the segment or the line changes, or it would take on the new state.
 */
#include "platform/text/markup/RichTextMarkup.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform::Text {

namespace {

// Longer than any tag of the dialect, so a stray "<" does not make the parser look far ahead.
constexpr qsizetype MAX_TAG_LENGTH = 24;

std::optional<double> ParseNumber(QStringView text, bool allowNegative)
{
    // Allows up to six digits before the point and nine after it, with no plus sign or exponent. A
    // point needs digits on both sides.
    static const QRegularExpression number(u"^-?[0-9]{1,6}(\\.[0-9]{1,9})?$"_s);
    if (!number.match(text).hasMatch() || (!allowNegative && text.startsWith(u'-')))
        return std::nullopt;
    return text.toDouble();
}

std::optional<quint32> ParseColor(QStringView hex)
{
    static const QRegularExpression digits(u"^([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"_s);
    if (!digits.match(hex).hasMatch())
        return std::nullopt;
    const quint32 value = hex.toUInt(nullptr, 16);
    // Six digits get full opacity. Eight carry alpha last and are rotated to put it first:
    // 11223380 becomes 0x80112233.
    return hex.size() == 6 ? 0xFF000000u | value : (value >> 8) | (value << 24);
}

class Builder {
public:
    // A line is always opened with one segment without a position, so last() is valid in the later
    // steps.
    Builder() { lines.append(RichTextLine{{RichTextSegment{}}}); }

    void Append(QChar character) { pending.append(character); }

    void NewLine()
    {
        // Only the text is flushed. The open colours, sizes and strike-through stay as they are
        // and so reach into the next line.
        Flush();
        lines.append(RichTextLine{{RichTextSegment{}}});
    }

    // Applies the tag between "<" and ">"; false when it is not one of the dialect.
    bool ApplyTag(QStringView tag)
    {
        if (tag.startsWith(u'#')) {
            const auto color = ParseColor(tag.mid(1));
            // The stack changes only for a valid colour; otherwise false makes the caller keep the
            // tag as text.
            if (color)
                Change([&] { colors.append(*color); });
            return color.has_value();
        }
        if (tag.compare(u"/color", Qt::CaseInsensitive) == 0) {
            Change([&] { if (!colors.isEmpty()) colors.removeLast(); });
            return true;
        }
        if (tag.startsWith(u"size=", Qt::CaseInsensitive)) {
            QStringView value = tag.mid(5);
            const bool percent = value.endsWith(u'%');
            const auto number = ParseNumber(percent ? value.chopped(1) : value, false);
            if (number) {
                const auto unit = percent ? RichTextSize::Units::Percent : RichTextSize::Units::Pixels;
                Change([&] { sizes.append(RichTextSize{unit, *number}); });
            }
            return number.has_value();
        }
        if (tag.compare(u"/size", Qt::CaseInsensitive) == 0) {
            Change([&] { if (!sizes.isEmpty()) sizes.removeLast(); });
            return true;
        }
        if (tag.startsWith(u"pos=", Qt::CaseInsensitive) && tag.endsWith(u'%')) {
            // The two tests above ensure at least five characters, so both cuts stay in range;
            // "pos=%" leaves an empty number, which is rejected.
            const auto number = ParseNumber(tag.sliced(4).chopped(1), true);
            if (number) {
                // The pending text belongs to the segment before the tag, so it is flushed before
                // the new segment is added.
                Flush();
                lines.last().Segments.append(RichTextSegment{*number, {}});
            }
            return number.has_value();
        }
        // Positions have no extent to close; the closing tag only marks the end of a cell.
        if (tag.compare(u"/pos", Qt::CaseInsensitive) == 0)
            return true;
        if (tag.compare(u"s", Qt::CaseInsensitive) == 0) {
            // Strike-through is a depth, not a flag: after two opening tags, one closing tag
            // leaves the text struck.
            Change([&] { ++strike; });
            return true;
        }
        if (tag.compare(u"/s", Qt::CaseInsensitive) == 0) {
            Change([&] { strike = qMax(0, strike - 1); });
            return true;
        }
        return false;
    }

    QList<RichTextLine> Finish()
    {
        Flush();
        // Moves the lines out, so the builder is not to be used afterwards.
        return std::move(lines);
    }

private:
    template <typename Update>
    void Change(Update update)
    {
        Flush();
        update();
    }

    void Flush()
    {
        // Tags that follow one another directly leave nothing pending and so make no empty span.
        if (pending.isEmpty())
            return;
        RichTextSpan span{pending, colors.isEmpty() ? std::nullopt : std::optional(colors.last()),
                          sizes.isEmpty() ? RichTextSize{} : sizes.last(), strike > 0};
        pending.clear();
        auto& spans = lines.last().Segments.last().Spans;
        // Joins text whose look did not change after all: "a<s></s>b" is flushed as "a" and "b"
        // but ends up as the single span "ab".
        if (!spans.isEmpty() && spans.last().Argb == span.Argb && spans.last().Size == span.Size
            && spans.last().Strike == span.Strike)
            spans.last().Text += span.Text;
        else
            spans.append(std::move(span));
    }

    QList<RichTextLine> lines;
    QString pending;
    QList<quint32> colors;
    QList<RichTextSize> sizes;
    int strike = 0;
};

// The position of the ">" closing a tag that opens at `start`, or -1.
qsizetype TagEnd(QStringView markup, qsizetype start)
{
    // The search covers 23 characters after the "<", which leaves 22 for the tag itself. That just
    // fits the longest number form, as in "pos=-123456.123456789%".
    const qsizetype last = qMin(markup.size(), start + MAX_TAG_LENGTH);
    for (qsizetype i = start + 1; i < last; ++i) {
        const QChar c = markup[i];
        if (c == u'>')
            return i;
        // A second "<" or a line break ends the search, so a stray "<" cannot swallow a real tag
        // after it.
        if (c == u'<' || c == u'\n')
            return -1;
    }
    return -1;
}

} // namespace

QList<RichTextLine> ParseRichText(QStringView markup)
{
    Builder builder;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if (c == u'\n') {
            builder.NewLine();
            continue;
        }
        // Drops the first half of "\r\n"; a "\r" on its own stays in the text.
        if (c == u'\r' && i + 1 < markup.size() && markup[i + 1] == u'\n')
            continue;
        if (c == u'<') {
            const qsizetype end = TagEnd(markup, i);
            // If this is no tag, just the "<" is added as text and scanning goes on with the next
            // character.
            if (end > i && builder.ApplyTag(markup.sliced(i + 1, end - i - 1))) {
                i = end;
                continue;
            }
        }
        builder.Append(c);
    }
    return builder.Finish();
}

} // namespace Quibblix::Platform::Text
