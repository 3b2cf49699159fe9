// SPDX-License-Identifier: MIT
// Timing hook for perf/: when TAVIX_SHOWN_LOG names a file, each top-level
// window appends "<microseconds since the epoch> shown <title>" once it is
// first exposed and painted, and each key or mouse press "... input <object>",
// so a script can time the start and the dialogs from outside.
#pragma once

namespace Tavix {

// Does nothing unless the variable is set; call once the application exists.
void LogShownWindows();

}  // namespace Tavix
