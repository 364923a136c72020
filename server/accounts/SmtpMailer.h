#pragma once

#include "server/accounts/Mail.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Quibblix::Server::Accounts {

struct SmtpSettings {
    // "smtps://host:465" or "smtp://host:587"; TLS is required except towards a relay on this machine.
    QString Url;
    QString Username;
    QString Password;
    QString From;
};

// Sends messages through an SMTP server on a thread of its own, so that a slow mail server never
// holds up the game. A message that cannot be sent goes to the fallback (the outbox) instead.
class SmtpMailer final : public Mailer {
public:
    SmtpMailer(SmtpSettings settings, Mailer& fallback);
    ~SmtpMailer() override;

    void Send(const Mail& mail) override;

    // The mails handed over so far have been sent or passed to the fallback.
    void WaitUntilIdle();

private:
    void Run();
    bool Deliver(const Mail& mail) const;

    SmtpSettings settings;
    Mailer& fallback;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Mail> queue;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace Quibblix::Server::Accounts
