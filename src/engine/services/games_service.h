#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The games service as the game sees it: whether the player is signed in, and the
// achievement progress reported to it. This local stand-in sends nothing anywhere: it
// keeps the signed-in state it is given and records the reports. One per runtime; main
// thread only.
class GamesService {
public:
    // The runtime setting that signs the stand-in in for a desktop run ("true"). The
    // engine reads no runtime settings: the start of the executable reads it and calls
    // SetAuthenticated.
    static constexpr std::string_view SignedInSetting = "gamesServiceSignedIn";

    struct ProgressReport {
        std::string achievementId;
        double progress = 0; // as reported, not rounded or clamped
        friend bool operator==(const ProgressReport&, const ProgressReport&) = default;
    };

    // The current runtime's service.
    static GamesService& Current();

    // False until a sign-in sets it.
    bool IsAuthenticated() const { return authenticated_; }
    void SetAuthenticated(bool authenticated) { authenticated_ = authenticated; }

    // Records the report, signed in or not; the sign-in rules are the caller's.
    void ReportProgress(std::string_view achievementId, double progress);
    const std::vector<ProgressReport>& progressReports() const { return reports_; }
    void ClearReports() { reports_.clear(); }

private:
    bool authenticated_ = false;
    std::vector<ProgressReport> reports_;
};

} // namespace Engine
