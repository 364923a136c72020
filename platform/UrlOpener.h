#pragma once

#include <QUrl>
#include <functional>

namespace Quibblix::Platform {

// Hands a link (a web page, a store page, a prepared e-mail) to the system. Tests install a
// handler in place of the system, so that no browser or mail program opens during a test run.
class UrlOpener {
public:
    using Handler = std::function<bool(const QUrl&)>;

    // True when the system (or the handler) accepted the link.
    static bool Open(const QUrl& url);

    static void SetHandler(Handler handler) { handler_ = std::move(handler); }
    static void UseSystem() { handler_ = nullptr; }

private:
    static inline Handler handler_;
};

} // namespace Quibblix::Platform
