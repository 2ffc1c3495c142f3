// Paragraph flags after the first print: a set of bits kept in a paragraph's ID as a run of "s"
// characters whose length is the set, so that the inline collectors search only the paragraphs
// that hold comments, character-style runs or outline text.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// The flags, each the length of its run of "s".
namespace paragraph_flag {
inline constexpr size_t CommentScope = 64;  ///< A comment's scope begins in the paragraph.
inline constexpr size_t CharStyle = 128;    ///< The paragraph holds a run in a character style.
inline constexpr size_t OutlineText = 256;  ///< The paragraph holds outline-effect text.
}  // namespace paragraph_flag

/// Whether an ID carries the flag: its length shares the flag's bit (the characters are not
/// looked at).
bool HasParagraphFlag(std::u16string_view id, size_t flag);

/// Adds the flag to the paragraph's ID; an ID that is not a run of "s" of even length is
/// replaced. False only when the flag was set already.
bool MarkParagraphId(DocPrepContext& context, const word::Paragraph& paragraph, size_t flag);

/// Flags the paragraphs with outline-effect text and, with the inline-structure option, the first
/// paragraph of every comment's scope. Word's failures throw com::Error.
void MarkOutlineTextParagraphs(DocPrepContext& context);

/// Flags the paragraph of each hit of the search prepared on the selection; a search stuck in a
/// flagged paragraph steps a paragraph, then a character, then stops.
void FlagOutlineHits(DocPrepContext& context, const word::Selection& selection, size_t flag);

}  // namespace vlmx
