// The check-box step: small rectangles drawn as paths inside a paragraph's marked content are
// cut out into "Span" elements of their own and rasterised, so that the dynamic view shows each
// box as a picture in the text.
#include "module/styling/checkbox_paths.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "module/detectors/figure_grouping.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/page_write_back.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/text_path_split.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

namespace segment = pdf::PageEditRead::PathSegment;

/// A box this many times the limit wide still counts as a check box.
constexpr int64_t kWidthsPerLimit = 3;
/// The share of the paragraph's font size that sets the limit.
constexpr double kLimitPerFontSize = 0.4;
/// The width of a path that is no rectangle.
constexpr int32_t kNoRectangle = std::numeric_limits<int32_t>::max();
constexpr size_t kRectangleCorners = 4;
constexpr int32_t kCreationTimeMode = 1;
constexpr int32_t kFirstPosition = -1;

/// A buffer of the host's, freed when the scope ends.
class HostBuffer {
 public:
  explicit HostBuffer(int32_t size) : data_(static_cast<char*>(CallHost(pdf::PendSupport::Allocate, size))) {}
  ~HostBuffer() {
    if (data_ != nullptr)
      Swallow(ErrorKinds::Any, "IsThinRectanglePath free", [&] { CallHost(pdf::PendSupport::Free, data_); });
  }
  HostBuffer(const HostBuffer&) = delete;
  HostBuffer& operator=(const HostBuffer&) = delete;
  char* Get() const { return data_; }

 private:
  char* data_;
};

/// Reads the points of a path made of one move-to, line-tos and closes; false for any other.
bool ReadStraightSegments(const std::vector<int32_t>& words, std::vector<pdf::FixedPoint>* points) {
  bool moved = false;
  for (size_t i = 0; i < words.size();) {
    const int32_t code = words[i++];
    if (code == segment::kClose) continue;
    if (code != segment::kMoveTo && code != segment::kLineTo) return false;
    if (code == segment::kMoveTo && std::exchange(moved, true)) return false;
    if (i + 2 > words.size()) return false;
    points->push_back({words[i], words[i + 1]});
    i += 2;
  }
  return true;
}

int32_t MeasuredWidth(const std::vector<pdf::FixedPoint>& p) {
  if (p.size() != kRectangleCorners) return kNoRectangle;
  if (p[0].v != p[1].v || p[1].h != p[2].h || p[2].v != p[3].v || p[3].h != p[0].h) return kNoRectangle;
  const float left = CallHost(pdf::PendSupport::FixedToFloat, p[0].h);
  const float right = CallHost(pdf::PendSupport::FixedToFloat, p[1].h);
  return static_cast<int32_t>(std::fabs(left - right));
}

/// The limit of the rectangle test: 0.4 of the size that the element's style answers for query
/// code 1 (its font size), rounded; 0 without a number.
int32_t SizeLimitOf(pdf::Element element, pdf::DynamicView view) {
  double size = 0.0;
  const pdf::ViewStyle style = GetDynamicViewStyle(element, view);
  if (!style.IsNone())
    if (const char* text = CallHost(pdf::FTDocCreationPrivate::StyleQueryText, style, pdf::kQueryFontSize)) {
      char* end = nullptr;
      errno = 0;
      size = std::strtod(text, &end);
      if (end == text || errno == ERANGE) size = 0.0;
    }
  return static_cast<int32_t>(std::lround(size * kLimitPerFontSize));
}

/// A new Span made with the creation-time table.
pdf::Element NewSpan(pdf::Document document) {
  pdf::Element span;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, document, &span, GetSpanAtom(), kCreationTimeMode);
  return span;
}

/// A new container tagged `tag` that holds `content`; the content's hold is released.
pdf::ContentObject NewContainerOf(pdf::Atom tag, pdf::Content content) {
  const pdf::ContentObject container = CallHost(pdf::PageEditWrite::NewContainer, tag, pdf::Object(), true);
  CallHost(pdf::PageEditWrite::SetContainerContent, container, content);
  CallHost(pdf::PageEditRead::Release, content);
  return container;
}

/// A Span cut out of an element and its index among the element's kids.
struct SplitRecord {
  pdf::Element span;
  int32_t kidIndex = 0;
};

/// One element's pass over its marked content, on the acquired page.
class CheckboxSplitter {
 public:
  CheckboxSplitter(CDynamicViewStyler& styler, pdf::Element element, pdf::Page page, int32_t* found)
      : styler_(styler), element_(element), page_(page), found_(found) {}

  /// Cuts the check boxes out of kid `i` when it is marked content that lies on the page.
  void SearchKid(int32_t i, int32_t limit) {
    const StructKid kid = ReadStructKid(element_, i);
    if (!kid.IsMarkedContent()) return;
    const pdf::ContentObject c = CallHost(pdf::StructRead::ContainerOfKid, kid.content);
    const pdf::Content cc = CallHost(pdf::PageEditRead::ContainerContent, c);
    const pdf::Content pageContent = CallHost(pdf::PageEditContent::Acquire, page_, kStylingContentClient, 0);
    int32_t index = 0;
    if (FindContentContainerIndex(c, pageContent, &index)) {
      const int32_t first = static_cast<int32_t>(splits_.size());
      for (int32_t j = CallHost(pdf::PageEditRead::ObjectCount, cc) - 1; j >= 0; --j) {
        const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, cc, j);
        if (CallHost(pdf::PageEditRead::Kind, object) != pdf::ContentKind::Path) continue;
        PathRecord record{object, {}};
        if (IsThinRectanglePath(record, limit)) Split({c, cc, pageContent, index, i, j, first});
      }
    }
    CallHost(pdf::PageEditContent::Release, page_, kStylingContentClient, 0);
  }

  const std::vector<SplitRecord>& Splits() const { return splits_; }

 private:
  struct Place {
    pdf::ContentObject container;
    pdf::Content content;
    pdf::Content pageContent;
    int32_t containerIndex;
    int32_t kid;
    int32_t object;
    int32_t firstSplitOfContainer;
  };

  /// Moves the objects after the path into a container of the element's type, after `c`.
  bool SplitTail(const Place& at) {
    const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, at.content);
    if (at.object + 1 >= count) return false;
    const pdf::Content tail = CallHost(pdf::PageEditWrite::NewContent);
    for (int32_t t = count - 1; t > at.object; --t) {
      CallHost(pdf::PageEditWrite::InsertObject, tail, kFirstPosition,
               CallHost(pdf::PageEditRead::ObjectAt, at.content, t));
      CallHost(pdf::PageEditWrite::RemoveObject, at.content, t);
    }
    const pdf::ContentObject container = NewContainerOf(TypeOf(element_), tail);
    CallHost(pdf::PageEditWrite::InsertObject, at.pageContent, at.containerIndex, container);
    CallHost(pdf::StructWrite::InsertMarkedContentKid, element_, styler_.currentPage, container, at.kid);
    CallHost(pdf::PageEditRead::Release, container);
    return true;
  }

  /// The marked content that holds the path alone: a new "Span" container after `c`, or `c`
  /// itself when the path is its first object (it is then taken out of the element's kids).
  pdf::ContentObject IsolatePath(const Place& at, bool* made) {
    *made = at.object > 0;
    if (!*made) {
      CallHost(pdf::StructWrite::RemoveMarkedContentKid, element_, styler_.currentPage, at.container);
      return at.container;
    }
    const pdf::Content alone = CallHost(pdf::PageEditWrite::NewContent);
    CallHost(pdf::PageEditWrite::InsertObject, alone, kAppendKidIndex,
             CallHost(pdf::PageEditRead::ObjectAt, at.content, at.object));
    CallHost(pdf::PageEditWrite::RemoveObject, at.content, at.object);
    const pdf::ContentObject container = NewContainerOf(GetSpanAtom(), alone);
    CallHost(pdf::PageEditWrite::InsertObject, at.pageContent, at.containerIndex, container);
    return container;
  }

  void Split(const Place& at) {
    ++*found_;
    const bool tailMade = SplitTail(at);
    bool containerMade = false;
    const pdf::ContentObject marked = IsolatePath(at, &containerMade);
    const pdf::Element span = NewSpan(styler_.pdfDocument);
    CallHost(pdf::StructWrite::InsertMarkedContentKid, span, styler_.currentPage, marked, kAppendKidIndex);
    if (containerMade) CallHost(pdf::PageEditRead::Release, marked);
    CallHost(pdf::StructWrite::InsertKid, element_, span, containerMade ? at.kid : at.kid - 1);
    const int32_t inserted = (containerMade ? 1 : 0) + (tailMade ? 1 : 0);
    for (size_t k = static_cast<size_t>(at.firstSplitOfContainer); k < splits_.size(); ++k)
      splits_[k].kidIndex += inserted;
    splits_.push_back({span, containerMade ? at.kid + 1 : at.kid});
    CallHost(pdf::PageEditContent::WriteBack, page_, kStylingContentClient, 0);
    CallHost(pdf::DocModel::NotifyContentsChanged, page_);
  }

  CDynamicViewStyler& styler_;
  pdf::Element element_;
  pdf::Page page_;
  int32_t* found_;
  std::vector<SplitRecord> splits_;
};

/// The page being tagged, released when the scope ends.
class TaggedPage {
 public:
  TaggedPage(pdf::Document document, int32_t number)
      : page_(CallHost(pdf::DocModel::AcquirePage, document, number)) {}
  ~TaggedPage() {
    if (!page_.IsNone())
      Swallow(ErrorKinds::Any, "IsolateCheckboxPaths release",
              [&] { CallHost(pdf::DocModel::ReleasePage, page_); });
  }
  TaggedPage(const TaggedPage&) = delete;
  TaggedPage& operator=(const TaggedPage&) = delete;
  pdf::Page Get() const { return page_; }

 private:
  pdf::Page page_;
};

}  // namespace

bool IsThinRectanglePath(PathRecord& record, int32_t limit) {
  return SwallowOr(ErrorKinds::Host, "IsThinRectanglePath", false, [&] {
    HostFrame frame;
    const int32_t size = CallHost(pdf::PageEditRead::PathData, record.path, nullptr, 0);
    if (size <= 0) return false;
    const HostBuffer buffer(size);
    if (buffer.Get() == nullptr) return false;
    std::memset(buffer.Get(), 0, static_cast<size_t>(size));
    CallHost(pdf::PageEditRead::PathData, record.path, buffer.Get(), size);
    std::vector<int32_t> words(static_cast<size_t>(size) / sizeof(int32_t));
    std::memcpy(words.data(), buffer.Get(), words.size() * sizeof(int32_t));
    if (!ReadStraightSegments(words, &record.points)) return false;
    return MeasuredWidth(record.points) <= kWidthsPerLimit * limit;
  });
}

void CDynamicViewStyler::IsolateCheckboxPaths(pdf::Element element, int32_t* found, int32_t wanted) {
  TryHostStep("IsolateCheckboxPaths", [&] {
    std::vector<SplitRecord> splits;
    {
      const TaggedPage page(pdfDocument, currentPageNumber);
      if (!page.Get().IsNone()) {
        const int32_t limit = SizeLimitOf(element, dynamicView);
        CheckboxSplitter splitter(*this, element, page.Get(), found);
        const int32_t kids = KidCountOf(element);
        for (int32_t i = 0; i < kids; ++i) {
          splitter.SearchKid(i, limit);
          if (wanted <= *found) break;
        }
        splits = splitter.Splits();
      }
    }
    const auto pageNumber = static_cast<uint32_t>(CallHost(pdf::DocModel::PageNumber, FirstPageOf(element)));
    for (const SplitRecord& split : splits) {
      pdf::Element group;
      GroupElementsIntoFigure(split.kidIndex, pageNumber, {split.span}, pdfDocument, dynamicView, element,
                              &group, GetSpanAtom(), nullptr, kNoAlignment);
    }
  });
}

}  // namespace vlmx
