/*
 * Keeps the screen size in two variables that start at the defaults, change through SetResolution
 * and go back to the defaults at shutdown.
 */
#include "engine/render/Screen.h"

#include <stdexcept>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
int width = Screen::DefaultWidth;
int height = Screen::DefaultHeight;
bool resetHooked = false;
} // namespace

int Screen::Width() { return width; }

int Screen::Height() { return height; }

void Screen::SetResolution(int w, int h) {
    if (w <= 0 || h <= 0) throw std::invalid_argument("Screen size must be positive");
    width = w;
    height = h;
    // Registers the hook on the first accepted size only, so repeated calls add no duplicates.
    if (!resetHooked) {
        resetHooked = true;
        Runtime::AddShutdownHook([] {
            width = DefaultWidth;
            height = DefaultHeight;
        });
    }
}

} // namespace Engine
