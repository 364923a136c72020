#pragma once

#include "platform/text/RichTextLayout.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace Quibblix::Test {

// The markup drawn in black (unless tagged otherwise) on a transparent image of the given size.
inline QImage Draw(const QString& markup, const Platform::Text::RichTextOptions& options, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Platform::Text::RichTextLayout(markup, options).Draw(painter, Qt::black);
    return image;
}

// The rectangle of all pixels that are not fully transparent; empty when nothing was drawn.
inline QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace Quibblix::Test
