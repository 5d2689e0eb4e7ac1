/*
 * Turns the toolkit's scaling and shared-memory drawing off, sets its platform to xcb when
 * ToolkitUsesX11 says so, and sets each listed scale variable aside with a null value.
 */
#include "ToolkitEnvironment.h"

#include <cstdlib>

#include "DisplayProbe.h"

namespace {

const char* const kToolkitScaleVariables[] = {
    "QT_SCALE_FACTOR",       "QT_SCREEN_SCALE_FACTORS",         "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_DEVICE_PIXEL_RATIO", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
    "QT_USE_PHYSICAL_DPI",   "QT_DPI_ADJUSTMENT_POLICY",        "QT_WIDGETS_HIGHDPI_DOWNSCALE",
};

}  // namespace

ToolkitEnvironment::ToolkitEnvironment()
    : noScaling_("QT_ENABLE_HIGHDPI_SCALING", "0"),
      platform_("QT_QPA_PLATFORM", ToolkitUsesX11() ? "xcb" : std::getenv("QT_QPA_PLATFORM")),
      noSharedMemory_("QT_XCB_NO_MITSHM", "1") {
  for (const char* name : kToolkitScaleVariables) setAside_.emplace_back(name, nullptr);
}
