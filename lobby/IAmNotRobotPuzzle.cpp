/*
 * Fetches a puzzle picture from the server, checks it and shows it as a data URL, then counts its
 * time down and fetches the next. Requests are numbered so that a late answer cannot replace a
 * newer one.
 */
#include "lobby/IAmNotRobotPuzzle.h"

#include "i18n/Trans.h"
#include "net/agent/WordServiceAgent.h"

#include <QBuffer>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using Common::Responses::ErrorCodes;
using Common::Responses::IAmNotRobotPuzzleResponse;

IAmNotRobotPuzzle::IAmNotRobotPuzzle(QObject* callingWindow)
    : QObject(callingWindow),
      callingWindow(callingWindow)
{
    image.SetVisible(false);
}

// With the limit of 524288 bytes, the longest text let through is (524288 + 2) / 3 * 4 + 4 =
// 699056 characters.
std::optional<QByteArray> IAmNotRobotPuzzle::DecodePicture(const QString& jpgFileBase64)
{
    // Base64 takes 4 characters for 3 bytes; a longer text cannot be within the limit.
    if (jpgFileBase64.size() > (MAX_JPEG_BYTES + 2) / 3 * 4 + 4)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(jpgFileBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The size is tested again because the text limit has some slack: 699056 characters can hold
    // 524292 bytes.
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() > MAX_JPEG_BYTES)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(decoded.decoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // The header's size, before any pixel is decoded.
    const QSize size = reader.size();
    // The cast keeps a product such as 65535 * 65535 from overflowing an int.
    if (!size.isValid() || qint64(size.width()) * size.height() > MAX_PICTURE_PIXELS)
        return std::nullopt;
    // A valid header may precede damaged data, so the picture is decoded once as a test.
    if (reader.read().isNull())
        return std::nullopt;
    return decoded.decoded;
}

void IAmNotRobotPuzzle::Request()
{
    HidePicture();
    const quint64 request = ++requestCount;
    Net::WordServiceAgent::The()->Call<Wire::Endpoints::GetIAmNotRobotPuzzle>(
        I18n::Trans::Get(I18n::Trans::ServiceCall::WaitForServer), callingWindow,
        [this, guard = QPointer(this), request](const IAmNotRobotPuzzleResponse* response) {
            // The guard is tested first, since requestCount belongs to an object that may be gone.
            // An answer refused here leaves the picture hidden.
            if (!guard || request != requestCount || !response || response->ErrorCode != ErrorCodes::OK)
                return;
            const std::optional<QByteArray> picture = DecodePicture(response->JpgFileBase64);
            if (!picture)
                return;
            image.SetSource(u"data:image/jpeg;base64,"_s + QString::fromLatin1(picture->toBase64()));
            image.SetVisible(true);
            IAmNotRobotSolutionTimeoutSec = float(response->TimeoutSec);
        });
}

void IAmNotRobotPuzzle::HidePicture()
{
    image.SetVisible(false);
}

void IAmNotRobotPuzzle::CountDown(double deltaTimeSec)
{
    if (IAmNotRobotSolutionTimeoutSec <= 0)
        return;
    IAmNotRobotSolutionTimeoutSec -= float(deltaTimeSec);
    if (IAmNotRobotSolutionTimeoutSec <= 0) {
        // Later frames return early until an answer sets a new time, so running out sends one
        // request and not one per frame.
        IAmNotRobotSolutionTimeoutSec = 0;
        Request();
    }
}

} // namespace Quibblix::Lobby
