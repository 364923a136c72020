/*
 * Puts the text on the clipboard and opens the attached file's folder through UrlOpener, whose
 * answer becomes the result.
 */
#include "platform/ShareSheet.h"

#include "common/Log.h"
#include "platform/UrlOpener.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform {

bool ShareSheet::Share(const Content& content)
{
    const QFileInfo file(content.FilePath);
    // Checked before the clipboard is touched, so a refused share leaves its content alone.
    if (!content.FilePath.isEmpty() && !file.isFile()) {
        Common::Log::Error(u"The file to share does not exist: "_s + content.FilePath);
        return false;
    }
    if (!content.Text.isEmpty())
        QGuiApplication::clipboard()->setText(content.Text);
    if (!content.FilePath.isEmpty())
        return UrlOpener::Open(QUrl::fromLocalFile(file.absolutePath()));
    return true;
}

} // namespace Quibblix::Platform
