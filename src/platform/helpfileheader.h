#pragma once

class QIODevice;

namespace platform {

/// Returns whether `file` (open for reading, at any position) starts as a compiled help file whose
/// header sections and directory lie inside it. chmlib trusts these fields, and a damaged file made
/// it read past its buffers and ask for gigabytes, so the help viewer checks them before opening.
/// Leaves the position of `file` unspecified.
bool isPlausibleHelpFile(QIODevice& file);

} // namespace platform
