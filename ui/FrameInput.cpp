/*
 * Gathers key presses seen by the event filter into one pending record, which Take hands over and
 * empties, so that a press is reported in a single frame.
 */
#include "ui/FrameInput.h"

#include <QKeyEvent>
#include <utility>

namespace Quibblix::Ui {

void FrameInputCollector::HandleKeyPress(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        // The first operand keeps a real press that an auto-repeat follows before the frame is
        // taken; a repeat alone never sets the flag.
        pending.EscapeDown = pending.EscapeDown || !event.isAutoRepeat();
        return;
    case Qt::Key_Back:
        pending.BackDown = pending.BackDown || !event.isAutoRepeat();
        return;
    case Qt::Key_Menu:
        pending.MenuDown = pending.MenuDown || !event.isAutoRepeat();
        return;
    case Qt::Key_Backspace:
        // Repeats count here, so a held Backspace goes on deleting.
        pending.Characters += QChar(8);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter enters once: its repeats would press whatever comes up under it next,
        // such as the round-ended window's Continue.
        if (!event.isAutoRepeat())
            pending.Characters += QChar(u'\n');
        return;
    default:
        break;
    }
    // One event can carry several characters; control characters are dropped.
    for (const QChar c : event.text())
        if (c.isPrint())
            pending.Characters += c;
}

FrameInput FrameInputCollector::Take()
{
    return std::exchange(pending, FrameInput{});
}

bool FrameInputCollector::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        HandleKeyPress(static_cast<const QKeyEvent&>(*event));
    return QObject::eventFilter(watched, event);
}

} // namespace Quibblix::Ui
