#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// The times of the measured runs of one kind of work; the median is what gets reported.
class runTimes {
public:
    // Runs `work` once and keeps its time in seconds.
    template <typename Work>
    void time(Work&& work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    }

    double median() const
    {
        if (seconds.empty())
            return 0;
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t middle = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }

private:
    std::vector<double> seconds;
};
