#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace Quibblix::Test {

// Catches every log line while it lives, so that a test can check what was logged (and the
// run's output stays free of the errors a test provokes on purpose).
class LogCapture {
public:
    struct Line {
        QtMsgType type;
        QString text;
    };

    LogCapture() { previous = qInstallMessageHandler(&LogCapture::Handle); }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        Lines().clear();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static QList<Line>& Lines()
    {
        static QList<Line> lines;
        return lines;
    }

    static QStringList Errors()
    {
        QStringList errors;
        for (const Line& line : Lines())
            if (line.type == QtCriticalMsg)
                errors.append(line.text);
        return errors;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) { Lines().append({type, text}); }

    QtMessageHandler previous = nullptr;
};

} // namespace Quibblix::Test
