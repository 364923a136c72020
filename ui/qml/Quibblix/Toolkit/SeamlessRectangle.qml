import QtQuick

// A rectangle whose rounded corners stay whole under a scale. Qt Quick's software renderer draws a
// rounded rectangle under a scale from nine pieces, with hairline seams between them at
// fractional pixels; a rotated one it draws whole. A rotation too small to see makes it do so.
Rectangle {
    rotation: GraphicsInfo.api === GraphicsInfo.Software ? 0.0001 : 0
}
