#pragma once
// Frame times of a run (work per frame: the World's tick, drawing and the buffer swap), for
// the summary printed when the client exits.
#include <string>
#include <vector>

namespace app {

class FrameStats {
public:
    void add(double milliseconds) { frames_.push_back(milliseconds); }
    size_t count() const { return frames_.size(); }
    // The q-quantile (0..1) of the recorded frames; 0 with none.
    double quantile(double q) const;
    // "frame times over N frames: median X ms, 99th percentile Y ms".
    std::string summary() const;

private:
    std::vector<double> frames_;
};

}  // namespace app
