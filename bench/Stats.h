// SPDX-License-Identifier: MIT
#pragma once

// Medians, percentiles and the report rows every benchmark prints. A row is one
// tab-separated line starting with "ROW", so bench/run can gather the rows of all
// the programs into one table; "NOTE" lines carry what a reader needs to judge them.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace quintumble::bench {

struct Summary {
    double median = 0;
    double p90 = 0;
    double min = 0;
    double max = 0;
    std::size_t count = 0;
};

// Nearest-rank percentile of sorted samples.
inline double percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty())
        return std::nan("");
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

inline Summary summarize(std::vector<double> samples) {
    Summary s;
    s.count = samples.size();
    if (samples.empty()) {
        s.median = s.p90 = s.min = s.max = std::nan("");
        return s;
    }
    std::sort(samples.begin(), samples.end());
    const std::size_t mid = samples.size() / 2;
    s.median = samples.size() % 2 == 1 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
    s.p90 = percentile(samples, 0.9);
    s.min = samples.front();
    s.max = samples.back();
    return s;
}

inline std::string formatNumber(double value) {
    if (std::isnan(value))
        return "-";
    char text[32];
    const double magnitude = std::fabs(value);
    std::snprintf(text, sizeof text,
                  magnitude >= 100  ? "%.0f"
                  : magnitude >= 10 ? "%.1f"
                  : magnitude >= 1  ? "%.2f"
                                    : "%.4f",
                  value);
    return text;
}

// One row: figure, median, p90, samples, goal, median/goal, verdict. A figure
// without a goal is context for the others and gets no verdict.
inline void printRow(const std::string& figure, const Summary& s, const std::string& unit,
                     std::optional<double> goal = std::nullopt) {
    std::string goalText = "-";
    std::string ratio = "-";
    std::string verdict = "info";
    if (goal) {
        goalText = "<= " + formatNumber(*goal) + " " + unit;
        ratio = formatNumber(s.median / *goal) + "x";
        verdict = s.median <= *goal ? "meets" : "MISSES";
    }
    std::printf("ROW\t%s\t%s %s\t%s %s\t%zu\t%s\t%s\t%s\n", figure.c_str(),
                formatNumber(s.median).c_str(), unit.c_str(), formatNumber(s.p90).c_str(),
                unit.c_str(), s.count, goalText.c_str(), ratio.c_str(), verdict.c_str());
    std::fflush(stdout);
}

// A ratio of two medians measured in the same run.
inline void printRatioRow(const std::string& figure, double ratio,
                          std::optional<double> goal = std::nullopt) {
    if (goal)
        std::printf("ROW\t%s\t%sx\t-\t-\t<= %sx\t%sx\t%s\n", figure.c_str(),
                    formatNumber(ratio).c_str(), formatNumber(*goal).c_str(),
                    formatNumber(ratio / *goal).c_str(), ratio <= *goal ? "meets" : "MISSES");
    else
        std::printf("ROW\t%s\t%sx\t-\t-\t-\t-\tinfo\n", figure.c_str(),
                    formatNumber(ratio).c_str());
    std::fflush(stdout);
}

template <typename... Args> void note(const char* format, Args... args) {
    std::printf("NOTE\t");
    std::printf(format, args...);
    std::printf("\n");
    std::fflush(stdout);
}

inline void note(const char* text) {
    std::printf("NOTE\t%s\n", text);
    std::fflush(stdout);
}

using Steady = std::chrono::steady_clock;

inline double millisecondsBetween(Steady::time_point from, Steady::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace quintumble::bench
