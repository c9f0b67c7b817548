#pragma once

#include "wayland/PrivateCompositor.h"

// The compositor these tests run on, started by their main for this run.
namespace wayland {

const PrivateCompositor& Compositor();
bool UnderSway();

}  // namespace wayland
