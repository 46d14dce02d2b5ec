// Reports design and progression events to an analytics SDK.
#pragma once

#include <string>

namespace Quillmoor {

// Stands between the game and an analytics SDK, so that callers know only the Track methods and
// the SDK can be exchanged. Every Track call ends in one of the interface's two Send methods: a
// design event is a single name, a progression event a status with three levels. Init starts the
// SDK, and nothing here checks that it has run, so the order is up to the caller.
class SessionService;

enum class ProgressionStatus { Start, Complete, Fail };

class IAnalyticsSdk {
public:
    // Lets an implementation be destroyed through a pointer to the interface.
    virtual ~IAnalyticsSdk() = default;

    virtual void Start() = 0;
    virtual void SendDesignEvent(const std::string& name) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                                      const std::string& level3) = 0;
};

// Writes the events to the log and sends nothing anywhere.
class LoggingAnalyticsSdk final : public IAnalyticsSdk {
public:
    void Start() override;
    void SendDesignEvent(const std::string& name) override;
    void SendProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                              const std::string& level3) override;
};

class AnalyticService {
public:
    enum class WishlistLocation { MainMenu, Start, End, Complete };

    AnalyticService(const SessionService& sessionService, IAnalyticsSdk& sdk);

    void Init() { _sdk.Start(); }

    void TrackWishlist(WishlistLocation location);
    void TrackNewGameStarted() { TrackDesignEvent("NewGameStarted"); }
    void TrackGameContinued() { TrackDesignEvent("GameContinued"); }
    void TrackDesignEvent(const std::string& eventName) { _sdk.SendDesignEvent(eventName); }

    // These three differ only in the status; TrackPoint takes the chapter, layout and path count
    // from the session.
    void TrackPointStarted() { TrackPoint(ProgressionStatus::Start); }
    void TrackPointCompleted() { TrackPoint(ProgressionStatus::Complete); }
    void TrackPointFailed() { TrackPoint(ProgressionStatus::Fail); }
    void TrackProgression(ProgressionStatus status, const std::string& prog1, const std::string& prog2,
                          const std::string& prog3);

private:
    void TrackPoint(ProgressionStatus status);

    // Both are held by reference, so the session and the SDK must outlive this service.
    const SessionService& _sessionService;
    IAnalyticsSdk& _sdk;
};

} // namespace Quillmoor
