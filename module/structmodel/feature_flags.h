// The feature flags that the structure model reads, each once per process.
#pragma once

namespace vlmx {

/// "HHIgnoreEmptyMCInLineCount" (on unless configured off): white-space-only marked content
/// adds nothing to an element's box when the caller asks so.
bool IsIgnoreEmptyMarkedContentEnabled();

/// "4255031" (on unless configured off), read by the document-information writer.
bool IsFeature4255031Enabled();

}  // namespace vlmx
