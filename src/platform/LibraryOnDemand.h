#pragma once

#include <QLibrary>
#include <mutex>

namespace platform {

// A library of the system opened the first time a feature needs it, rather
// than when the program starts. Every library the program is linked with is
// mapped and relocated, with the libraries it needs in turn, before the window
// can show; for a feature a player meets seldom (the sound at the end of a
// puzzle) that cost is paid once, when first used.
//
// The library is found by its file name ("lib", the name, ".so.", the major
// version) in the system's library folders, as a linked one would be.
class LibraryOnDemand {
public:
    LibraryOnDemand(const char* name, int majorVersion);
    LibraryOnDemand(const LibraryOnDemand&) = delete;
    LibraryOnDemand& operator=(const LibraryOnDemand&) = delete;

    // A C function of the library (or of a library it needs), declared as
    // `Function` by the library's own header: null when the library cannot be
    // opened or has no such function. The first call opens the library; any
    // thread may call.
    template <typename Function>
    Function* Find(const char* symbol) {
        return reinterpret_cast<Function*>(Address(symbol));
    }

private:
    QFunctionPointer Address(const char* symbol);

    QLibrary library_;
    std::once_flag opened_;
};

}  // namespace platform
