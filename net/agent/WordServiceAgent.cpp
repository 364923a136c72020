/*
 * Turns calls into HTTP requests and their results into callbacks. Start checks and sends a
 * request and keeps its state in a shared PendingCall; the client's completion only queues the
 * result. Update, run by the frame loop, takes results from the front of that queue, and End
 * decides for each what the caller hears. Times and frame numbers are those of the latest Update,
 * so round trips are measured from frame to frame.
 */
#include "net/agent/WordServiceAgent.h"

#include "app/root/Session.h"
#include "common/Error.h"
#include "common/Log.h"
#include "i18n/Trans.h"
#include "net/agent/DebugLogText.h"
#include "net/session/ServerTooltip.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Net {

using Common::Log;
using Common::Responses::ErrorCodes;
using I18n::Trans;
using Platform::Http::HttpFailure;
using Platform::Http::HttpVerb;

namespace {

// End asks only after a real failure, so None never decides a text; HttpStatus and Other share the
// general server error.
I18n::TransKey FailureText(HttpFailure failure)
{
    switch (failure) {
    case HttpFailure::NoNetwork:
    case HttpFailure::CannotConnect: return Trans::Network::NoInternetConnection;
    case HttpFailure::Tls: return Trans::Network::HttpsCertificateError;
    case HttpFailure::Timeout: return Trans::Network::NoResponseFromServer;
    case HttpFailure::NotResolved: return Trans::Network::NotFoundServer;
    case HttpFailure::None:
    case HttpFailure::HttpStatus:
    case HttpFailure::Other: break;
    }
    return Trans::Network::ServerError;
}

} // namespace

WordServiceAgent::WordServiceAgent(Ui::FrameLoop& loop, AgentEnvironment environment, QObject* parent)
    : QObject(parent), environment(std::move(environment))
{
    if (the)
        throw Common::Error(u"ERROR-4200"_s);
    the = this;
    // The constructor's parameter of the same name has been moved from by now, so the member must
    // be asked.
    if (!this->environment.DebugMode())
        DebugLogLevel = DebugLogLevels::Off;
    loop.Register(this);
}

WordServiceAgent::~WordServiceAgent()
{
    if (the == this)
        the = nullptr;
}

void WordServiceAgent::Start(ProtocolMethod method, const QString& waitingText, QObject* callingWindow, const QString& path,
                             std::optional<QByteArray> body, PendingCall call)
{
    // The body and verb checks come before the status line or any other state is touched, so a
    // rejected call leaves no trace.
    if (method == ProtocolMethod::GET && body)
        throw Common::Error(u"ERROR-9943"_s);
    if (method != ProtocolMethod::GET && !body)
        throw Common::Error(u"ERROR-9944"_s);
    Platform::Http::HttpRequest request;
    switch (method) {
    case ProtocolMethod::GET: request.Verb = HttpVerb::Get; break;
    case ProtocolMethod::PUT: request.Verb = HttpVerb::Put; break;
    case ProtocolMethod::POST: request.Verb = HttpVerb::Post; break;
    case ProtocolMethod::DELETE: request.Verb = HttpVerb::Delete; break;
    default: throw Common::Error(u"ERROR-7102"_s);
    }
    call.Path = path;
    call.CallingWindow = callingWindow;
    call.StartTime = frameTime;
    call.StartFrame = frameCount;
    // The text is marked with the call's path, by which End later recognises it as this call's
    // own.
    if (!waitingText.isEmpty())
        ShowTooltip(waitingText, false, path);

    // The address is written with its own last "/" (the default one ends so); one is enough.
    QString base = environment.ServerUrl();
    while (base.endsWith(u'/'))
        base.chop(1);
    request.Url = QUrl(base + u'/' + path, QUrl::StrictMode);
    if (body)
        request.Body = *body;
    request.Limit = environment.DebugMode() ? std::chrono::milliseconds(300'000) : std::chrono::milliseconds(5000);
    request.PinnedThumbprint = environment.CertificateThumbprint();

    // A call without a body, such as a GET, logs only its path even at the CallUrlAndJson level.
    if (DebugLogLevel == DebugLogLevels::CallUrlAndJson && body)
        Log::Debug(u"%1\r\n%2\r\n"_s.arg(LogPath(call), DebugLogBody(*body)));
    else if (DebugLogLevel != DebugLogLevels::Off)
        Log::Debug(u"%1\r\n"_s.arg(LogPath(call)));

    // The completion handler, and then the queue, own the call. lastStarted refers to it only
    // weakly, so it does not keep an ended call alive. LogPath needs the call's fields and so must
    // run before this move.
    auto pending = std::make_shared<PendingCall>(std::move(call));
    lastStarted = pending;
    client.Send(request, [this, pending](const Platform::Http::HttpResult& result) { finished.push_back({pending, result}); });
}

// A call made in frame 7 ends in frame 8 at the earliest, even if its result is queued at once. A
// call started by a callback in this loop therefore waits for the next frame and cannot keep the
// loop running.
void WordServiceAgent::Update(const Ui::Frame& frame)
{
    frameTime = frame.Time;
    frameCount = frame.FrameCount;
    // A call ends in a later frame than the one it was made in, in the order the transfers finished.
    while (!finished.empty() && finished.front().Call->StartFrame < frameCount) {
        // Taken out of the queue before End runs: should a callback throw, this result is already
        // gone and is not delivered a second time.
        const Finished done = std::move(finished.front());
        finished.pop_front();
        End(*done.Call, done.Result);
        if (done.Call->Ended)
            done.Call->Ended();
    }
}

// Use it right after making the call: it acts on whichever call was started last, a second action
// replaces the first, and once that call has been released the action is dropped unrun.
void WordServiceAgent::WhenLastCallEnds(std::function<void()> action)
{
    if (const std::shared_ptr<PendingCall> call = lastStarted.lock())
        call->Ended = std::move(action);
}

void WordServiceAgent::End(const PendingCall& call, const Platform::Http::HttpResult& result)
{
    // Counted before the outcome is looked at, so failed and empty answers enter the average too.
    const float roundTrip = float(frameTime - call.StartTime);
    LastCallRoundTripTimeSec = roundTrip;
    SumCallRoundTripTimeSec += roundTrip;
    ++CallCount;

    if (result.Failure != HttpFailure::None) {
        if (DebugLogLevel != DebugLogLevels::Off)
            Log::Debug(u"%1 failed: %2\r\n"_s.arg(LogPath(call), result.ErrorText));
        ShowTooltip(Trans::Get(FailureText(result.Failure)), true, call.Path);
        // Without a body, Decode itself calls the caller back with null; there is no record to
        // deliver, so its result is ignored.
        call.Decode(nullptr);
        return;
    }
    if (result.Body.isEmpty())
        return;
    if (DebugLogLevel == DebugLogLevels::CallUrlAndJson)
        Log::Debug(u"%1:\r\n%2\r\n"_s.arg(LogPath(call), DebugLogBody(result.Body)));
    // With a body, Decode only reads the record. The caller is not called until Deliver, which
    // lets the checks below stop the answer first.
    const std::optional<Decoded> decoded = call.Decode(&result.Body);
    if (!decoded) {
        Log::Error(u"The answer to %1 could not be read (%2 bytes)"_s.arg(LogPath(call)).arg(result.Body.size()));
        return;
    }
    // An AccessDenied for the login window, or for a session that has ended, passes this check and
    // reaches its caller as a normal record. The sessions must be compared before Logout changes
    // the current one.
    if (decoded->Code == ErrorCodes::AccessDenied && !environment.IsLoginWindow(call.CallingWindow.data())
        && !CarriedAnEndedSession(call)) {
        Root::Session::Logout();
        ShowTooltip(Trans::Get(Trans::Network::ConnectionLost), true, call.Path);
        environment.OpenLoginWindow(call.CallingWindow.data());
        return;
    }
    if (decoded->Code == ErrorCodes::ServerError) {
        ShowTooltip(Trans::Get(Trans::Network::ServerError), true, call.Path);
        return;
    }
    if (decoded->Code == ErrorCodes::DOSAttackDetected) {
        ShowTooltip(Trans::Get(Trans::Network::DOSAttackDetected), true, call.Path);
        return;
    }
    // Only this call's own text is hidden; one shown since by another call stays. Hiding comes
    // before Deliver, so a text the callback shows is not wiped.
    if (ServerTooltip* tooltip = ServerTooltip::The(); tooltip && tooltip->CausedbyFunctionUrlWithParameters() == call.Path)
        tooltip->HideImmediatelly();
    decoded->Deliver();
}

bool WordServiceAgent::CarriedAnEndedSession(const PendingCall& call)
{
    // With no known session segment the call counts as one of the current session, so its
    // AccessDenied still logs the user out.
    if (call.SessionSegment < 0)
        return false;
    return call.Path.split(u'/').value(call.SessionSegment) != Root::Session::ID();
}

void WordServiceAgent::ShowTooltip(const QString& message, bool isError, const QString& functionUrlWithParameters) const
{
    if (ServerTooltip* tooltip = ServerTooltip::The())
        tooltip->Show(message, isError ? ServerTooltip::Types::Error : ServerTooltip::Types::Warning, functionUrlWithParameters);
}

QString WordServiceAgent::LogPath(const PendingCall& call) const
{
    return environment.ServerUrl()
           + DebugLogPath(call.Path, call.SessionSegment, Root::Session::IsLoggedIn() ? Root::Session::ID() : QString());
}

} // namespace Quibblix::Net
