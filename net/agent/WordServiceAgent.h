#pragma once

#include "net/agent/AgentEnvironment.h"
#include "net/wire/Endpoints.h"
#include "net/wire/ErrorCodes.h"
#include "net/wire/WireCodec.h"
#include "platform/http/HttpClient.h"
#include "ui/FrameLoop.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace Quibblix::Net {

enum class DebugLogLevels { Off = 0, CallUrl = 1, CallUrlAndJson = 2 };
enum class ProtocolMethod { GET = 0, PUT = 1, POST = 2, DELETE = 3 };

// The single gateway between the client and the game server. A call names an endpoint with its
// parameters (and a body), shows its waiting text in the status line, and hands the decoded
// answer to its callback on the main thread in a later frame, at most once: the record, or null
// after a transport failure (the status line then says what failed). A dead session, a failing
// server and a refused client are handled here for every call and reach no callback; neither does
// an empty or undecodable answer. Calls run side by side and end in the order they finish.
class WordServiceAgent : public QObject, public Ui::FrameUpdatable {
    Q_OBJECT

public:
    template <class T>
    using Callback = std::function<void(const T* response)>;

    // Raises "ERROR-4200" when one exists already.
    WordServiceAgent(Ui::FrameLoop& loop, AgentEnvironment environment, QObject* parent = nullptr);
    ~WordServiceAgent() override;

    static WordServiceAgent* The() { return the; }

    // A call of an endpoint of the catalogue, its path made from the parameters.
    template <class E, class... Args>
        requires std::is_void_v<typename E::Request>
    void Call(const QString& waitingText, QObject* callingWindow, Callback<typename E::Response> callback, const Args&... params)
    {
        static_assert(E::Method == Wire::Endpoints::Verbs::GET);
        Send<typename E::Response>(ProtocolMethod::GET, waitingText, callingWindow, Wire::Endpoints::Path<E>(params...),
                                   std::nullopt, std::move(callback), SessionSegment<E>());
    }
    template <class E, class... Args>
        requires(!std::is_void_v<typename E::Request>)
    void Call(const QString& waitingText, QObject* callingWindow, const typename E::Request& request,
              Callback<typename E::Response> callback, const Args&... params)
    {
        static_assert(E::Method == Wire::Endpoints::Verbs::PUT);
        Send<typename E::Response>(ProtocolMethod::PUT, waitingText, callingWindow, Wire::Endpoints::Path<E>(params...),
                                   Wire::Encode(request), std::move(callback), SessionSegment<E>());
    }

    // A call by its path and verb. A GET with a body raises "ERROR-9943", another verb without
    // one "ERROR-9944", a verb outside ProtocolMethod "ERROR-7102". sessionSegment: which segment
    // of the path is a session id, which the debug log never writes (the current session's id is
    // kept out of it wherever it stands).
    template <class T>
    void Send(ProtocolMethod method, const QString& waitingText, QObject* callingWindow, const QString& functionUrlWithParameters,
              std::optional<QByteArray> body, Callback<T> callback, int sessionSegment = -1)
    {
        PendingCall call;
        call.Decode = [callback = std::move(callback)](const QByteArray* received) -> std::optional<Decoded> {
            if (!received) {
                if (callback)
                    callback(nullptr);
                return std::nullopt;
            }
            auto response = Wire::Decode<T>(*received);
            if (!response)
                return std::nullopt;
            auto shared = std::make_shared<T>(std::move(*response));
            return Decoded{shared->ErrorCode, [callback, shared] {
                               if (callback)
                                   callback(shared.get());
                           }};
        };
        call.SessionSegment = sessionSegment;
        Start(method, waitingText, callingWindow, functionUrlWithParameters, std::move(body), std::move(call));
    }

    // The segment of E's path (0 is its name) that holds the session id; -1 for none.
    template <class E>
    static constexpr int SessionSegment()
    {
        constexpr std::string_view path = E::PathTemplate;
        constexpr std::size_t at = path.find("{session}");
        return at == std::string_view::npos ? -1 : int(std::ranges::count(path.substr(0, at), '/'));
    }

    // Runs the action once the call made last has ended, whichever way it ended: answered,
    // failed, or answered with a record no callback gets (a server error, an empty body). For
    // what must follow a call even when its caller hears nothing.
    void WhenLastCallEnds(std::function<void()> action);

    DebugLogLevels DebugLogLevel = DebugLogLevels::Off;
    float LastCallRoundTripTimeSec = 0;
    qint32 CallCount = 0;
    float SumCallRoundTripTimeSec = 0;
    float AvgCallRoundTripTimeSec() const { return CallCount == 0 ? 0 : SumCallRoundTripTimeSec / float(CallCount); }

    void Update(const Ui::Frame& frame) override;

private:
    struct Decoded {
        Common::Responses::ErrorCodes Code;
        std::function<void()> Deliver;
    };
    struct PendingCall {
        // With the body: its code and how it reaches the caller, none when it is no such record.
        // Without: the caller is called back with null.
        std::function<std::optional<Decoded>(const QByteArray* body)> Decode;
        QString Path;
        int SessionSegment = -1;
        QPointer<QObject> CallingWindow;
        std::function<void()> Ended;
        double StartTime = 0;
        qint64 StartFrame = 0;
    };
    struct Finished {
        std::shared_ptr<PendingCall> Call;
        Platform::Http::HttpResult Result;
    };

    void Start(ProtocolMethod method, const QString& waitingText, QObject* callingWindow, const QString& path,
               std::optional<QByteArray> body, PendingCall call);
    void End(const PendingCall& call, const Platform::Http::HttpResult& result);
    // A call sent for a session that has ended since (a report sent on the way out, answered
    // after the next login): its AccessDenied is about that session, not the current one.
    static bool CarriedAnEndedSession(const PendingCall& call);
    void ShowTooltip(const QString& message, bool isError, const QString& functionUrlWithParameters) const;
    QString LogPath(const PendingCall& call) const;

    static inline WordServiceAgent* the = nullptr;

    AgentEnvironment environment;
    Platform::Http::HttpClient client;
    double frameTime = 0;
    qint64 frameCount = 0;
    std::deque<Finished> finished;
    std::weak_ptr<PendingCall> lastStarted;
};

} // namespace Quibblix::Net
