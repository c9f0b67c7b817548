/*
 * Opens the library on the first lookup, whichever thread asks; a failed load is not retried, so
 * later lookups give null.
 */
#include "platform/LibraryOnDemand.h"

namespace platform {

LibraryOnDemand::LibraryOnDemand(const char* name, int majorVersion)
    : library_(QString::fromLatin1(name), majorVersion) {}

QFunctionPointer LibraryOnDemand::Address(const char* symbol) {
    std::call_once(opened_, [this] { library_.load(); });
    return library_.isLoaded() ? library_.resolve(symbol) : nullptr;
}

}  // namespace platform
