#pragma once

#include "ui/elements/ImageElement.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace Quibblix::Lobby {

// The I-am-not-a-robot picture of the registration and password-reset windows: asks the server
// for a puzzle, shows its picture, and asks for a new one when the puzzle's time runs out.
class IAmNotRobotPuzzle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle belongs to its window's controller")
    Q_PROPERTY(Quibblix::Ui::ImageElement* IAmNotRobotPuzzleImage READ IAmNotRobotPuzzleImage CONSTANT)
public:
    // A picture of more bytes or pixels than these is not shown: an answer is read whole into
    // memory and decoded, so a hostile or broken server could otherwise make it arbitrarily large.
    static constexpr qsizetype MAX_JPEG_BYTES = 512 * 1024;
    static constexpr qint64 MAX_PICTURE_PIXELS = 2048 * 2048;

    // callingWindow: the window whose calls these are.
    explicit IAmNotRobotPuzzle(QObject* callingWindow);

    // The JPEG bytes of a puzzle's Base64 text when they are within the limits and decode as a
    // JPEG picture; none otherwise.
    static std::optional<QByteArray> DecodePicture(const QString& jpgFileBase64);

    Ui::ImageElement* IAmNotRobotPuzzleImage() { return &image; }

    // Hides the picture and asks for a new puzzle; only the answer to the latest request is shown.
    void Request();
    void HidePicture();
    // One frame: the count-down to the next puzzle, which is asked for when it reaches 0.
    void CountDown(double deltaTimeSec);

    // Seconds until the puzzle is replaced; 0 for no count-down.
    float IAmNotRobotSolutionTimeoutSec = 0;

private:
    QObject* callingWindow;
    Ui::ImageElement image{QStringLiteral("IAmNotRobotPuzzleImage"), this};
    quint64 requestCount = 0;
};

} // namespace Quibblix::Lobby
