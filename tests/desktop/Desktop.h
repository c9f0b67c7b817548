#pragma once

// The X display these tests run on, started by their main for this run.
namespace desktop {

const char* DisplayName();
bool WindowManagerRuns();

}  // namespace desktop
