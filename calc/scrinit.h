// The calculator's screen set-up: yellow text on a blank green screen.
#ifndef CALC_SCRINIT_H
#define CALC_SCRINIT_H

namespace calc {

// Sets text mode 3, background colour 2 (green) and text colour 14 (yellow)
// and clears the screen. What the console cannot do is left undone.
void scrinit() noexcept;

}  // namespace calc

#endif  // CALC_SCRINIT_H
