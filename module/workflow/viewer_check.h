// Whether an application is registered that opens the finished PDF.
#pragma once

namespace vlmx {

/// True when the viewer application is registered, or the host application is and the add-in
/// allows it (its method 95 answers 1). A missing settings object throws com::Error.
bool IsPdfViewerRegistered();

}  // namespace vlmx
