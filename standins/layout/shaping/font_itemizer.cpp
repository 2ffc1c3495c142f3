#include "standins/layout/shaping/font_itemizer.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace standins::layout {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kZeroWidthNonJoiner = 0x200C;

// Marks, joiners and selectors stay in the face of the character they attach to.
bool AttachesToPrevious(char32_t codepoint) {
  if (codepoint == kZeroWidthJoiner || codepoint == kZeroWidthNonJoiner) return true;
  if (u_hasBinaryProperty(codepoint, UCHAR_VARIATION_SELECTOR)) return true;
  return (U_GET_GC_MASK(codepoint) & U_GC_M_MASK) != 0;
}

// Spaces and punctuation keep the current face where it has them, so a run changes font only
// where it must.
bool IsNeutral(char32_t codepoint) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(codepoint, &status);
  return script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
}

UScriptCode StrongScript(char32_t codepoint) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(codepoint, &status);
  return (script == USCRIPT_COMMON || script == USCRIPT_INHERITED) ? USCRIPT_INVALID_CODE : script;
}

class Itemizer {
 public:
  Itemizer(const ParagraphText& text, const std::vector<InlineItem>& items,
           const std::vector<uint8_t>& levels, FontResolver& fonts)
      : text_(text), items_(items), levels_(levels), fonts_(fonts) {}

  std::vector<TextPiece> Run() {
    const int32_t length = static_cast<int32_t>(text_.units.size());
    int32_t at = 0;
    while (at < length) {
      const int32_t start = at;
      char32_t codepoint = 0;
      U16_NEXT(text_.units.data(), at, length, codepoint);
      Add(start, at, codepoint);
    }
    Close();
    return std::move(pieces_);
  }

 private:
  void Add(int32_t start, int32_t end, char32_t codepoint) {
    const int32_t item = text_.itemOf[start];
    if (items_[item].kind != InlineKind::Text) {
      Close();
      return;
    }
    // By reference: a copy per character would count the face's owners up and down on every
    // shaping thread at once.
    const ResolvedFace& face = FaceFor(item, codepoint);
    const UScriptCode script = StrongScript(codepoint);
    const bool scriptChanges =
        script != USCRIPT_INVALID_CODE && script_ != USCRIPT_INVALID_CODE && script != script_;
    if (!open_ || current_.item != item || !(current_.face == face) || current_.level != levels_[start] ||
        scriptChanges) {
      Close();
      Open(start, item, face, levels_[start]);
    }
    if (script != USCRIPT_INVALID_CODE) script_ = script;
    current_.end = end;
  }

  const ResolvedFace& FaceFor(int32_t item, char32_t codepoint) {
    const bool keepsFace = open_ && current_.item == item && current_.face.face != nullptr &&
                           (AttachesToPrevious(codepoint) || IsNeutral(codepoint));
    if (keepsFace && current_.face.face->HasGlyph(codepoint)) return current_.face;
    if (keepsFace && AttachesToPrevious(codepoint)) return current_.face;
    // The resolver gives the item's primary face wherever it has the character; only the
    // characters it lacks need the resolver's fallback search.
    const ResolvedFace& primary = PrimaryOf(item);
    if (primary.face == nullptr || primary.face->HasGlyph(codepoint)) return primary;
    return fonts_.ForCharacter(request_, codepoint);
  }

  const ResolvedFace& PrimaryOf(int32_t item) {
    if (item != requestItem_) {
      request_ = items_[item].style.Request();
      primary_ = &fonts_.Primary(request_);
      requestItem_ = item;
    }
    return *primary_;
  }

  void Open(int32_t start, int32_t item, const ResolvedFace& face, uint8_t level) {
    current_ = TextPiece{start, start, item, face, level};
    script_ = USCRIPT_INVALID_CODE;
    open_ = true;
  }

  void Close() {
    if (open_ && current_.end > current_.start) pieces_.push_back(current_);
    open_ = false;
  }

  const ParagraphText& text_;
  const std::vector<InlineItem>& items_;
  const std::vector<uint8_t>& levels_;
  FontResolver& fonts_;
  std::vector<TextPiece> pieces_;
  TextPiece current_;
  UScriptCode script_ = USCRIPT_INVALID_CODE;
  bool open_ = false;
  // The font request of the item last asked about, and its primary face.
  int32_t requestItem_ = -1;
  FontRequest request_;
  const ResolvedFace* primary_ = nullptr;  ///< kept by the resolver
};

}  // namespace

std::vector<TextPiece> ItemizeText(const ParagraphText& text, const std::vector<InlineItem>& items,
                                   const std::vector<uint8_t>& levels, FontResolver& fonts) {
  return Itemizer(text, items, levels, fonts).Run();
}

std::vector<DrawnFace> DrawnFaces(const std::vector<TextPiece>& pieces,
                                  const std::vector<InlineItem>& items) {
  std::vector<DrawnFace> drawn;
  for (const TextPiece& piece : pieces) {
    if (piece.face.face == nullptr) continue;
    FontRequest request = items[piece.item].style.Request();
    const bool known = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnFace& pair) {
      return pair.second == piece.face.face && pair.first == request;
    });
    if (!known) drawn.emplace_back(std::move(request), piece.face.face);
  }
  return drawn;
}

}  // namespace standins::layout
