#pragma once

namespace metafile {

// Allows this process from now on only the system calls a conversion needs
// (see SystemCallFilter.cpp): no network, no new processes, no file opened for
// writing, writes only to standard output and error. Any other call fails with
// EPERM, so a library that tries one (fontconfig writing its cache) goes on
// without it. False when the filter could not be put in place.
bool AllowOnlyConversionCalls();

}  // namespace metafile
