/*
 * Renders up to four digits as a distorted colour picture and encodes it as a JPEG in memory.
 * Digits start as polylines in a unit box, are placed on the picture as line segments in pixels,
 * and are joined by thin noise lines of the same form. Each pixel is then coloured by its distance
 * to those segments, specks are scattered over the result, and libjpeg compresses the buffer. The
 * random choices come from Secrets, so the same answer gives a different picture each time.
 */
#include "server/accounts/PuzzlePicture.h"

#include "server/accounts/Secrets.h"

#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <span>
#include <stdexcept>
#include <vector>

namespace Quibblix::Server::Accounts {

namespace {

struct Point {
    double X;
    double Y;
};

struct Segment {
    Point A;
    Point B;
};

// Channels run from 0 to 1 and become bytes only when a pixel is written.
struct Colour {
    double R, G, B;
};

// The strokes of each digit in a unit box (y downwards), one polyline each.
using Stroke = std::vector<Point>;

std::vector<Stroke> Ellipse(double cx, double cy, double rx, double ry)
{
    Stroke ring;
    constexpr int STEPS = 16;
    // Runs to STEPS inclusive: 17 points, the last falling on the first, so the ring closes. For
    // the digit 0, i = 0 gives (0.82, 0.5) and i = 4 gives (0.5, 0.95), the bottom, as y grows
    // downwards.
    for (int i = 0; i <= STEPS; ++i) {
        const double angle = 2 * M_PI * i / STEPS;
        ring.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    return {ring};
}

std::vector<Stroke> DigitStrokes(int digit)
{
    switch (digit) {
    case 0:
        return Ellipse(0.5, 0.5, 0.32, 0.45);
    case 1:
        return {{{0.28, 0.25}, {0.55, 0.05}, {0.55, 0.95}}, {{0.3, 0.95}, {0.8, 0.95}}};
    case 2:
        return {{{0.15, 0.25}, {0.3, 0.08}, {0.6, 0.05}, {0.8, 0.2}, {0.78, 0.42}, {0.15, 0.95}, {0.88, 0.95}}};
    case 3:
        return {{{0.15, 0.08}, {0.8, 0.08}, {0.45, 0.43}, {0.75, 0.53}, {0.87, 0.75}, {0.7, 0.93}, {0.4, 0.97},
                 {0.13, 0.85}}};
    case 4:
        return {{{0.65, 0.95}, {0.65, 0.05}, {0.1, 0.68}, {0.92, 0.68}}};
    case 5:
        return {{{0.82, 0.05}, {0.27, 0.05}, {0.2, 0.45}, {0.5, 0.38}, {0.8, 0.52}, {0.86, 0.75}, {0.7, 0.93},
                 {0.4, 0.97}, {0.13, 0.85}}};
    case 6:
        return {{{0.75, 0.06}, {0.45, 0.1}, {0.22, 0.35}, {0.15, 0.65}, {0.25, 0.9}, {0.5, 0.97}, {0.75, 0.88},
                 {0.83, 0.68}, {0.7, 0.52}, {0.45, 0.47}, {0.2, 0.6}}};
    case 7:
        return {{{0.1, 0.05}, {0.9, 0.05}, {0.4, 0.95}}, {{0.35, 0.5}, {0.75, 0.5}}};
    case 8: {
        // The two rings touch: the upper one ends at 0.27 + 0.21 = 0.48 and the lower one begins
        // at 0.72 - 0.24 = 0.48.
        auto strokes = Ellipse(0.5, 0.27, 0.24, 0.21);
        const auto lower = Ellipse(0.5, 0.72, 0.3, 0.24);
        strokes.push_back(lower.front());
        return strokes;
    }
    // The strokes of a nine, used for any value without a case of its own.
    default:
        return {{{0.25, 0.94}, {0.55, 0.9}, {0.78, 0.65}, {0.85, 0.35}, {0.75, 0.1}, {0.5, 0.03}, {0.25, 0.12},
                 {0.17, 0.32}, {0.3, 0.5}, {0.55, 0.53}, {0.8, 0.4}}};
    }
}

// Picks one of 2^24 even steps, so low can come up but high itself is not drawn. Uniform(48, 64)
// with a draw of 2^23 gives 56.
double Uniform(double low, double high)
{
    constexpr quint32 STEPS = 1u << 24;
    return low + (high - low) * Secrets::RandomBelow(STEPS) / double(STEPS);
}

double DistanceToSegment(Point p, const Segment& s)
{
    const double dx = s.B.X - s.A.X;
    const double dy = s.B.Y - s.A.Y;
    const double lengthSquared = dx * dx + dy * dy;
    // t is where p projects onto the line, 0 at A and 1 at B; a segment of no length uses A and
    // avoids dividing by zero.
    double t = lengthSquared > 0 ? ((p.X - s.A.X) * dx + (p.Y - s.A.Y) * dy) / lengthSquared : 0;
    // Past an end, the nearest point is that end. For A (0, 0), B (10, 0) and p (13, 4), t is 1.3,
    // becomes 1, and the distance is 5.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (s.A.X + t * dx), p.Y - (s.A.Y + t * dy));
}

// Things drawn with a pen of one width and colour.
struct Figure {
    std::vector<Segment> Segments;
    // In pixels, measured from the middle of the stroke.
    double HalfWidth;
    Colour Ink;
};

// No channel reaches 0.45 while the paper's start at 0.82, so ink stays clearly darker than paper.
Colour DarkInk() { return {Uniform(0.0, 0.45), Uniform(0.0, 0.45), Uniform(0.0, 0.45)}; }

Figure PlacedDigit(int digit, int position)
{
    // One cell is about 47.8 pixels wide, which puts the four centres near x = 38, 86, 134 and 182
    // before the random shift of up to 5 pixels.
    const double cellWidth = double(PuzzlePicture::WIDTH) / 4.6;
    const double height = Uniform(48, 64);
    const double width = height * Uniform(0.55, 0.75);
    const double angle = Uniform(-0.38, 0.38);
    const double shear = Uniform(-0.3, 0.3);
    const Point centre{cellWidth * (position + 0.8) + Uniform(-5, 5), PuzzlePicture::HEIGHT / 2.0 + Uniform(-8, 8)};
    // Maps a point of the unit box to the picture: move the box's middle to the origin, slant,
    // scale, turn, then move to the centre. The slant must come before the turn, as it follows the
    // digit's own upright axis. With a shear of 0.3 the top middle (0.5, 0) moves left by 0.15 of
    // the width.
    const auto place = [&](Point unit) {
        const double x = (unit.X - 0.5 + shear * (unit.Y - 0.5)) * width;
        const double y = (unit.Y - 0.5) * height;
        return Point{centre.X + x * std::cos(angle) - y * std::sin(angle),
                     centre.Y + x * std::sin(angle) + y * std::cos(angle)};
    };
    Figure figure{{}, Uniform(2.8, 4.0), DarkInk()};
    for (const Stroke& stroke : DigitStrokes(digit))
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            // Each joint wanders a little, so no two drawings of a digit are alike.
            const Point a = place({stroke[i - 1].X + Uniform(-0.04, 0.04), stroke[i - 1].Y + Uniform(-0.03, 0.03)});
            // The shift is drawn anew for each segment, so the end of one and the start of the
            // next differ slightly.
            const Point b = place({stroke[i].X + Uniform(-0.04, 0.04), stroke[i].Y + Uniform(-0.03, 0.03)});
            figure.Segments.push_back({a, b});
        }
    return figure;
}

Figure NoiseLine(const Colour& ink)
{
    Figure figure{{}, Uniform(0.8, 1.6), ink};
    Point from{Uniform(-10, 30), Uniform(0, PuzzlePicture::HEIGHT)};
    const double slope = Uniform(-0.5, 0.5);
    // Six steps of 44 pixels cover 264, so a line that starts between -10 and 30 ends beyond the
    // right edge at 220 and crosses the whole picture.
    for (int step = 1; step <= 6; ++step) {
        const Point to{from.X + PuzzlePicture::WIDTH / 5.0, from.Y + slope * 40 + Uniform(-12, 12)};
        figure.Segments.push_back({from, to});
        from = to;
    }
    return figure;
}

// libjpeg reports a failure by calling error_exit, which must not return; an exception cannot pass
// through its C frames, so it jumps back here.
struct JpegErrors {
    jpeg_error_mgr Manager;
    std::jmp_buf Back;
};

// Expects WIDTH * HEIGHT * 3 bytes, rows from the top without padding. `out` is assigned only
// after the encoding has finished.
void WriteJpeg(std::span<const unsigned char> rgb, QByteArray& out)
{
    // Zeroed, so that destroying it is harmless even if creating it fails.
    jpeg_compress_struct compressor{};
    JpegErrors errors{};
    compressor.err = jpeg_std_error(&errors.Manager);
    // Set after jpeg_std_error, which fills in the whole manager and would overwrite it. The cast
    // back to JpegErrors works because Manager is its first member.
    errors.Manager.error_exit = [](j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->Back, 1); };
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The return point must exist before the first compressor call that can fail.
    if (setjmp(errors.Back)) {
        // Only running out of memory gets here; the partial output buffer is not freed, as locals
        // changed after setjmp have no reliable value.
        jpeg_destroy_compress(&compressor);
        throw std::runtime_error("JPEG encoding failed");
    }
    jpeg_create_compress(&compressor);
    // libjpeg allocates the output and replaces it with a larger block as needed; whoever asked
    // for it frees it.
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = PuzzlePicture::WIDTH;
    compressor.image_height = PuzzlePicture::HEIGHT;
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before this call and the
    // quality after it.
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, 80, TRUE);
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        // libjpeg asks for a non-const row but only reads it. A row takes 660 bytes, so row 2
        // starts at byte 1320.
        auto* row = const_cast<unsigned char*>(rgb.data() + compressor.next_scanline * PuzzlePicture::WIDTH * 3);
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    // Flushes the last data and sets the final buffer and size, so both are read only after this.
    jpeg_finish_compress(&compressor);
    out = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&compressor);
    std::free(buffer);
}

} // namespace

QByteArray PuzzlePicture::Jpeg(const QString& answer)
{
    std::vector<Figure> figures;
    for (int position = 0; position < 4 && position < answer.size(); ++position)
        figures.push_back(PlacedDigit(answer[position].digitValue(), position));
    // Taken before the lines are added, so the remainder below picks digits only. With four
    // digits, the fifth line takes the first digit's ink again.
    const std::size_t digitCount = figures.size();
    for (std::size_t i = 0; i < 5; ++i)
        figures.push_back(NoiseLine(figures[i % digitCount].Ink));

    // The whole picture is bent by two slow waves, so straight strokes come out curved.
    const double waveX = Uniform(2.5, 4.5), waveY = Uniform(2.0, 3.5);
    const double phaseX = Uniform(0, 2 * M_PI), phaseY = Uniform(0, 2 * M_PI);
    const Colour paperFrom{Uniform(0.82, 1), Uniform(0.82, 1), Uniform(0.82, 1)};
    const Colour paperTo{Uniform(0.82, 1), Uniform(0.82, 1), Uniform(0.82, 1)};

    std::vector<unsigned char> rgb(std::size_t(WIDTH) * HEIGHT * 3);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            // The bend moves the point that is looked up, not the figures: each pixel shows what
            // lies at its shifted place. The waves repeat about every 57 rows and every 107
            // columns.
            const Point p{x + waveX * std::sin(y / 9.0 + phaseX), y + waveY * std::sin(x / 17.0 + phaseY)};
            const double along = double(x) / WIDTH;
            Colour pixel{paperFrom.R + (paperTo.R - paperFrom.R) * along,
                         paperFrom.G + (paperTo.G - paperFrom.G) * along,
                         paperFrom.B + (paperTo.B - paperFrom.B) * along};
            for (const Figure& figure : figures) {
                // Stays this large when the box test skips all segments, which makes the cover 0.
                double nearest = 1e9;
                // Ink ends half a pixel beyond HalfWidth, so a margin of one never skips a segment
                // that would colour the pixel.
                const double reach = figure.HalfWidth + 1;
                for (const Segment& segment : figure.Segments) {
                    // Most segments are far from most pixels: a box test spares the distance.
                    if (p.X < std::min(segment.A.X, segment.B.X) - reach ||
                        p.X > std::max(segment.A.X, segment.B.X) + reach ||
                        p.Y < std::min(segment.A.Y, segment.B.Y) - reach ||
                        p.Y > std::max(segment.A.Y, segment.B.Y) + reach)
                        continue;
                    nearest = std::min(nearest, DistanceToSegment(p, segment));
                }
                // The share of ink, with a soft edge one pixel wide: at a half width of 3, a
                // distance of 2.5 gives 1, 3 gives 0.5 and 3.5 gives 0.
                const double cover = std::clamp(figure.HalfWidth + 0.5 - nearest, 0.0, 1.0);
                // Figures blend in list order, so the noise lines, added last, lie over the
                // digits.
                pixel = {pixel.R + (figure.Ink.R - pixel.R) * cover, pixel.G + (figure.Ink.G - pixel.G) * cover,
                         pixel.B + (figure.Ink.B - pixel.B) * cover};
            }
            // Blending stays between paper and ink, both within 0 to 1, so the rounded values fit
            // a byte.
            unsigned char* out = &rgb[(std::size_t(y) * WIDTH + x) * 3];
            out[0] = static_cast<unsigned char>(std::lround(pixel.R * 255));
            out[1] = static_cast<unsigned char>(std::lround(pixel.G * 255));
            out[2] = static_cast<unsigned char>(std::lround(pixel.B * 255));
        }
    // Specks on about one pixel in seventeen.
    for (int speck = 0; speck < WIDTH * HEIGHT / 17; ++speck) {
        // 19800 / 17 gives 1164 draws; a pixel may be drawn twice. Times 3 turns the pixel number
        // into the offset of its first byte.
        const std::size_t at = Secrets::RandomBelow(WIDTH * HEIGHT) * 3;
        const auto grey = static_cast<unsigned char>(Secrets::RandomBelow(150));
        rgb[at] = rgb[at + 1] = rgb[at + 2] = grey;
    }
    QByteArray jpeg;
    WriteJpeg(rgb, jpeg);
    return jpeg;
}

} // namespace Quibblix::Server::Accounts
