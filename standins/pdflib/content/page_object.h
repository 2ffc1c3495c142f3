// The objects of page content: text, paths, images, forms, shadings and marked-content
// containers. Each carries the full state it draws with, so that it can be moved, removed or
// written elsewhere without changing how the others look.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "standins/pdflib/content/geometry.h"
#include "standins/pdflib/content/text_pieces.h"
#include "standins/pdflib/objects/node.h"
#include "standins/pdflib/objects/packed_vector.h"

namespace standins::pdflib {

/// The number of a page object or a content within its document.
using PageObjectId = uint32_t;
using ContentId = uint32_t;
inline constexpr PageObjectId kNoPageObject = 0;
inline constexpr ContentId kNoContent = 0;

/// Object kinds, numbered as the page-content tables report them.
enum class PageObjectKind : int32_t {
  kText = 1,
  kPath = 2,
  kImage = 3,
  kForm = 4,
  kContainer = 12,
  kShading = 13,  // the tables report a shading as a path
};

/// A clipping path in force, kept with the matrix it was drawn under.
struct Clip {
  Matrix ctm;
  std::string path;  // construction operators, e.g. "0 0 100 50 re"
  bool evenOdd = false;
};

/// The graphics state of an object apart from its matrix: colours, line state, named extended
/// states and clips, as operators that set them.
struct PaintState {
  std::string fillColor;    // e.g. "1 0 0 rg" or "/Cs1 cs 0.5 scn"
  std::string strokeColor;  // e.g. "0 G"
  std::string lineState;    // e.g. "2 w 1 J [3 1] 0 d"
  std::vector<Atom> extGStates;
  /// Extended graphics states given as dictionaries; they get resource names when written.
  std::vector<NodeId> extGStateObjects;
  std::vector<Clip> clips;
};

/// A font as a run uses it: the font dictionary and the name it had in the resources.
struct FontUse {
  NodeId font = kNullNode;
  Atom resourceName = 0;
};

/// Text state parameters of a run.
struct TextSpacing {
  double charSpacing = 0;        // Tc
  double wordSpacing = 0;        // Tw
  double horizontalScale = 100;  // Tz
  double rise = 0;               // Ts
  int32_t renderMode = 0;        // Tr; 3 is invisible
};

/// A self-contained run of text: one show operation with everything it needs.
struct TextRun {
  FontUse font;
  double fontSize = 0;
  TextSpacing spacing;
  /// Text space to user space at the start of the run: the text matrix times the CTM.
  Matrix matrix;
  TextPieces pieces;
  std::shared_ptr<const PaintState> paint;

  /// The shown bytes, without adjustments.
  std::string Bytes() const;
};

/// A text object: its runs, each independent of the others.
struct TextBody {
  std::vector<TextRun> runs;
};

/// A path: construction and painting operators, under the object's matrix. Both are kept in
/// one block of exactly their size, so that the body, the largest of a page object's, stays
/// small: every page holds many objects.
class PathBody {
 public:
  /// `construction` e.g. "10 10 m 20 20 l", `painting` e.g. "S", "f*", "B", "n".
  PathBody(std::string_view construction, std::string_view painting);
  PathBody(const PathBody& other);
  /// A path moved from is empty.
  PathBody(PathBody&& other) noexcept
      : operators_(std::move(other.operators_)),
        size_(std::exchange(other.size_, 0)),
        paintingStart_(std::exchange(other.paintingStart_, 0)) {}
  PathBody& operator=(const PathBody& other) { return *this = PathBody(other); }
  PathBody& operator=(PathBody&& other) noexcept {
    operators_ = std::move(other.operators_);
    size_ = std::exchange(other.size_, 0);
    paintingStart_ = std::exchange(other.paintingStart_, 0);
    return *this;
  }

  std::string_view Construction() const { return Operators().substr(0, paintingStart_); }
  std::string_view Painting() const { return Operators().substr(paintingStart_); }

 private:
  std::string_view Operators() const { return {operators_.get(), size_}; }

  std::unique_ptr<char[]> operators_;  // the construction operators, then the painting one
  uint32_t size_ = 0;
  uint32_t paintingStart_ = 0;
};

/// An image or form drawn through a named XObject.
struct XObjectBody {
  NodeId xobject = kNullNode;
  Atom resourceName = 0;
};

/// An inline image, kept as written from BI to EI. The text is shared by copies, and held
/// apart so that the rare inline image does not widen every object's body.
struct InlineImageBody {
  std::shared_ptr<const std::string> text;
};

/// A shading painted with sh.
struct ShadingBody {
  Atom resourceName = 0;
};

/// A marked-content container: a tag, its properties and a content of its own.
struct ContainerBody {
  Atom tag = 0;
  /// The property list as a dictionary, or the null object; a named list of the resources is
  /// resolved when parsing.
  NodeId properties = kNullNode;
  /// The marked-content id, or -1; kept apart from the properties until written.
  int32_t mcid = -1;
  /// The page that the id belongs to.
  NodeId page = kNullNode;
  ContentId content = kNoContent;
};

/// One object of page content: 112 bytes, a document holds one for every path, image and run of
/// text it has drawn.
struct PageObject {
  PageObjectKind kind = PageObjectKind::kPath;
  /// User space of the object: the CTM in force when it was drawn. Text runs carry their own.
  Matrix ctm;
  std::shared_ptr<const PaintState> paint;
  std::variant<TextBody, PathBody, XObjectBody, InlineImageBody, ShadingBody, ContainerBody> body;
  /// References that callers hold; the cache keeps every object until the next save.
  int32_t references = 0;
  /// How many contents hold the object; one that none holds is left over from an edit.
  int32_t placements = 0;
};

static_assert(sizeof(PageObject) <= 112, "every page holds many objects");

/// A content: the list of a page or a container. Most are a container's, of one object or a
/// few, so the list has a 32-bit size.
struct Content {
  PackedVector<PageObjectId> objects;
  /// The page whose content this is, or the null object.
  NodeId page = kNullNode;
  int32_t references = 0;
};

}  // namespace standins::pdflib
