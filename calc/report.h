// The calculator's answer: thirteen lines for one altitude.
#ifndef CALC_REPORT_H
#define CALC_REPORT_H

namespace calc {

// Runs the model for the altitude ft (feet) and prints the report on
// standard output.
void report(double ft);

}  // namespace calc

#endif  // CALC_REPORT_H
