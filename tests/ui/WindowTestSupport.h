#pragma once

#include "ui/FrameLoop.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace Quibblix::Test {

// A frame loop that hears the keys of a window of its own, as it hears the interface's window,
// stepped at a steady 60 Hz.
class SteppedLoop : public Ui::FrameLoop {
public:
    SteppedLoop() { WatchKeysOf(&window); }
    ~SteppedLoop() override { UnwatchKeysOf(&window); }

    void StepFrames(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            Step(1.0 / 60);
    }

    // The key is pressed before the next frame, which is then stepped.
    void PressAndStep(Qt::Key key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &press);
        StepFrames();
    }
    void PressEscapeAndStep() { PressAndStep(Qt::Key_Escape); }

private:
    QWindow window;
};

} // namespace Quibblix::Test
