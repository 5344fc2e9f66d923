// The screen set-up made once at the start of a run and never undone.
#include "calc/scrinit.h"

#include "console/screen.h"

#include <cstdint>

namespace calc {

void scrinit() noexcept {
  // The results (previous settings, or -1 on a console without the mode or
  // colours) do not matter: the run shows the same texts either way.
  console::set_video_mode(3);
  console::set_background(std::int32_t{2});
  console::set_text_colour(14);
  console::clear_screen(0);
}

}  // namespace calc
