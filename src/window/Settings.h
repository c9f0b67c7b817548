#pragma once

#include <QString>

namespace window {

// The maker's line, set when the program is built; it opens every caption.
inline QString ContactLine() { return QString::fromUtf8(JIGSAW_CONTACT_LINE); }

}  // namespace window
