// A paragraph mark at the end of a linked text frame's text, so that the frame's last
// paragraph does not run on into the next frame of the chain.
#pragma once

namespace vlmx {

class DocPrepContext;

/// For every floating shape with text whose linked next frame is not the next shape in z-order,
/// appends a paragraph mark when its text does not end with one. Word's failures outside the
/// text and link reads throw com::Error.
void AppendParagraphMarkToTextFrames(DocPrepContext& context);

}  // namespace vlmx
