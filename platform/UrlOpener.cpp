/*
 * Passes a link to the installed handler, or to the desktop when none is set, and logs a refusal
 * by scheme only.
 */
#include "platform/UrlOpener.h"

#include "common/Log.h"

#include <QDesktopServices>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform {

bool UrlOpener::Open(const QUrl& url)
{
    const bool opened = handler_ ? handler_(url) : QDesktopServices::openUrl(url);
    if (!opened)
        Common::Log::Warning(u"The system did not open the link with the scheme \""_s + url.scheme() + u'"');
    return opened;
}

} // namespace Quibblix::Platform
