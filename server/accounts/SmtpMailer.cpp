/*
 * Queues mails and delivers them one at a time with libcurl on a worker thread. Send only appends
 * and wakes the worker; Run takes mails off in order, delivers without holding the lock, and hands
 * a mail to the fallback when Deliver returns false. One mutex guards the queue and both flags,
 * and one condition variable signals new work, shutdown and the end of a delivery.
 */
#include "server/accounts/SmtpMailer.h"

#include "common/Log.h"

#include <QUrl>
#include <cstring>
#include <curl/curl.h>

namespace Quibblix::Server::Accounts {

namespace {

constexpr long TIMEOUT_SEC = 30;

bool IsLoopback(const QString& host)
{
    return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
}

struct Upload {
    QByteArray Text;
    qsizetype Sent = 0;
};

// size * count is the room libcurl offers. With 100 bytes of text and room for 64, the calls copy
// 64, then 36, then 0, and 0 tells libcurl that the upload is complete.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const size_t left = static_cast<size_t>(upload->Text.size() - upload->Sent);
    const size_t chunk = std::min(left, size * count);
    std::memcpy(buffer, upload->Text.constData() + upload->Sent, chunk);
    upload->Sent += static_cast<qsizetype>(chunk);
    return chunk;
}

} // namespace

// The thread starts here and uses the lock, queue and flags at once, so worker has to stay the
// last member declared in the header.
SmtpMailer::SmtpMailer(SmtpSettings settings, Mailer& fallback)
    : settings(std::move(settings)), fallback(fallback), worker([this] { Run(); })
{
}

// Mails still queued are handled before the join returns, so destruction can take as long as those
// deliveries.
SmtpMailer::~SmtpMailer()
{
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
}

void SmtpMailer::Send(const Mail& mail)
{
    {
        std::lock_guard guard(lock);
        queue.push_back(mail);
    }
    changed.notify_all();
}

void SmtpMailer::WaitUntilIdle()
{
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return queue.empty() && !busy; });
}

void SmtpMailer::Run()
{
    std::unique_lock guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return stopping || !queue.empty(); });
        if (queue.empty())
            return;
        const Mail mail = queue.front();
        queue.pop_front();
        // Set before unlocking, so that WaitUntilIdle can't see an empty queue and return while
        // this mail is still under way.
        busy = true;
        guard.unlock();
        if (!Deliver(mail)) {
            Common::Log::Warning(QStringLiteral("A mail could not be sent by SMTP; it is left in the outbox"));
            // An exception that left the thread function would end the process.
            try {
                fallback.Send(mail);
            } catch (const std::exception&) {
                Common::Log::Error(QStringLiteral("A mail could be neither sent nor left in the outbox"));
            }
        }
        guard.lock();
        busy = false;
        changed.notify_all();
    }
}

bool SmtpMailer::Deliver(const Mail& mail) const
{
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    const QUrl url(settings.Url);
    const QByteArray address = settings.Url.toUtf8();
    const QByteArray user = settings.Username.toUtf8();
    const QByteArray password = settings.Password.toUtf8();
    const QByteArray from = "<" + settings.From.toUtf8() + ">";
    const QByteArray to = "<" + mail.To.toUtf8() + ">";
    Upload upload{MailText(mail, settings.From)};
    curl_slist* recipients = curl_slist_append(nullptr, to.constData());

    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, IsLoopback(url.host()) ? CURLUSESSL_TRY : CURLUSESSL_ALL);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    // libcurl keeps only the pointer, so upload has to live until curl_easy_perform returns.
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TIMEOUT_SEC);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return result == CURLE_OK;
}

} // namespace Quibblix::Server::Accounts
