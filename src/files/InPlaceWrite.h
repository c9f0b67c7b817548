#pragma once

#include <QString>
#include <string>

namespace files {

// Writes the bytes over the existing file at `path`, in place: the file is
// emptied, written, and flushed to the disk before this returns. For a file the
// player may write in a folder where no new file can be made beside it, so that
// it cannot be replaced in one step.
//
// True only if every byte was written and the disk has them. The file is never
// created. A failure part-way leaves the file short, a cut-off start of the new
// content, which a Restore refuses as it refuses any file ending before the
// last piece; the game saved before is lost by then, as with any save that
// cannot replace its file in one step.
bool OverwriteInPlace(const QString& path, const std::string& bytes);

}  // namespace files
