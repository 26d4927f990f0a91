// Times depend on the machine, so each goal is a ratio of two figures from the same run.
#pragma once

#include <string>

namespace orq::bench {

struct Ratio {
    enum Bound { AtLeast, AtMost, About };

    std::string meaning;
    std::string numerator; ///< The name of a benchmark (its time), or "benchmark:counter".
    std::string denominator;
    Bound bound;
    double goal;
};

/// Adds ratios to the closing table. Returns a value so that it can initialise a constant.
bool report(std::initializer_list<Ratio> ratios);

} // namespace orq::bench
