// The print route's main marking pass: story by story, the zero-width marker runs and colour ids
// of links, character styles, font effects, underlines, complex-script text, outline text and
// comment scopes are typed into the Word document before its first print.
#pragma once

namespace vlmx {

class DocPrepContext;

/// Word's story types in the order the pass visits them: main text, footnotes, endnotes, text
/// frames.
inline constexpr int32_t kMarkedStoryCount = 4;

/// Runs every marker pass over the stories of the context's document. A cancel sets
/// g_nLastError to -2 and ends the pass at once, the markers typed so far kept. Failures to get a
/// story are passed over; every other Word failure throws com::Error.
void AddZWChars(DocPrepContext& context);

}  // namespace vlmx
