#pragma once

#include "ui/FrameLoop.h"

#include <QKeyEvent>

namespace Quibblix::Test {

// Frames of a steady 60 Hz display, with a key press collected before a frame when asked.
inline void StepFrames(Ui::FrameLoop& loop, int frames = 1)
{
    for (int i = 0; i < frames; ++i)
        loop.Step(1.0 / 60);
}

inline void PressEscapeAndStep(Ui::FrameLoop& loop)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    loop.Keys().HandleKeyPress(escape);
    loop.Step(1.0 / 60);
}

} // namespace Quibblix::Test
