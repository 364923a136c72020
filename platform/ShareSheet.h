#pragma once

#include <QString>

namespace Quibblix::Platform {

// What a phone's share sheet does, done the desktop way: a desktop has no sheet to hand a picture
// and a text to, so the text goes to the clipboard (ready to paste into any program) and the
// folder that holds the file opens in the file manager (ready to drag the picture anywhere).
class ShareSheet {
public:
    struct Content {
        QString Title;
        QString Subject;
        QString Text;
        QString FilePath; // empty: nothing attached
    };

    // True when the content was handed over; a named file that does not exist is refused.
    static bool Share(const Content& content);
};

} // namespace Quibblix::Platform
