// The run spans of the dynamic view: each run record becomes a "Span" element whose marked
// content holds the record's whole text runs, between the content before and after it.
#include "module/styling/run_spans.h"

#include <set>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/page_write_back.h"
#include "module/styling/small_capital_runs.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Inserting at this position appends.
constexpr int32_t kAppend = kAppendKidIndex;
/// Mode of element creation at creation time.
constexpr int32_t kCreationTimeMode = 1;

/// One marked-content kid of the element, as the walk found it.
struct RunKid {
  pdf::ContentObject container;
  pdf::Object page;     ///< The kid's page dictionary.
  pdf::Element holder;  ///< The element kid whose first kid it is (nested); none otherwise.
  pdf::Element link;    ///< That element when it is a "Link".
  bool nested = false;
};

/// The three parts of one container's objects: before, in and after a record.
struct SplitParts {
  pdf::ContentObject before = CallHost(pdf::PageEditWrite::NewText);
  pdf::ContentObject run = CallHost(pdf::PageEditWrite::NewText);
  pdf::ContentObject after = CallHost(pdf::PageEditWrite::NewText);
  pdf::Content beforeContent = CallHost(pdf::PageEditWrite::NewContent);
  pdf::Content runContent = CallHost(pdf::PageEditWrite::NewContent);
  pdf::Content afterContent = CallHost(pdf::PageEditWrite::NewContent);
  bool beforeUsed = false;
  bool afterUsed = false;
  // Counts the first two parts only. FindAndSplit moves its running count on by this, and the
  // characters of the after part are left for the walk to count when it reaches them.
  int32_t charactersBeforeAndIn = 0;
  SplitParts() = default;
  // The destructor releases the six handles, so a copy would release them twice.
  SplitParts(const SplitParts&) = delete;
  SplitParts& operator=(const SplitParts&) = delete;
  // Each release is swallowed on its own, so a host error neither leaves the destructor nor keeps
  // the remaining handles from being released.
  ~SplitParts() {
    for (pdf::ContentObject object : {before, run, after, beforeContent, runContent, afterContent})
      Swallow(ErrorKinds::Host, "SplitMarkedContentForRun release",
              [&] { CallHost(pdf::PageEditRead::Release, object); });
  }
};

void Append(pdf::Content content, pdf::ContentObject object) {
  CallHost(pdf::PageEditWrite::InsertObject, content, kAppend, object);
}

void AppendRun(pdf::ContentObject text, pdf::ContentObject from, int32_t run) {
  CallHost(pdf::PageEditWrite::AddRun, text, kAppend, CallHost(pdf::PageEditRead::RunAt, from, run));
}

bool IsText(pdf::ContentObject object) {
  return CallHost(pdf::PageEditRead::Kind, object) == pdf::ContentKind::Text;
}

pdf::Element NewSpan(pdf::Document document) {
  pdf::Element span;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, document, &span, GetSpanAtom(), kCreationTimeMode);
  return span;
}

/// Sorts the objects of a container's content into the three parts of a record that starts at
/// run `k` of text object `j` and runs for `remaining` characters. A line break's record takes
/// the whole run that follows the break, in small capitals all the sizes of it.
class ObjectSorter {
 public:
  ObjectSorter(SplitParts& parts, int32_t remaining, bool lineBreak)
      : parts_(parts), remaining_(remaining), lineBreak_(lineBreak) {}

  // Text collects in parts_.before until another kind of object comes; then the collected text
  // goes into beforeContent ahead of that object and a fresh text is started, which keeps the
  // objects in their order. The text still open at the end is added by NewPartContainer.
  void SortBefore(pdf::ContentObject object) {
    if (IsText(object)) {
      const int32_t runs = CallHost(pdf::PageEditRead::RunCount, object);
      for (int32_t q = 0; q < runs; ++q) ToBefore(object, q);
    } else {
      if (parts_.beforeUsed) Append(parts_.beforeContent, parts_.before);
      Append(parts_.beforeContent, object);
      Renew(parts_.before);
    }
    parts_.beforeUsed = true;
  }

  // Runs are taken whole as long as characters remain: a record of 5 over runs of 3, 4 and 2 takes
  // the first two (remaining 2, then -2) and leaves the third to the after part. Runs in front of
  // firstRun go to the before part.
  void SortFrom(pdf::ContentObject object, int32_t firstRun) {
    if (!IsText(object)) return SortOther(object);
    const int32_t runs = CallHost(pdf::PageEditRead::RunCount, object);
    for (int32_t q = 0; q < runs; ++q) {
      if (q < firstRun) {
        ToBefore(object, q);
        parts_.beforeUsed = true;
        continue;
      }
      const int32_t characters = CallHost(pdf::PageEditRead::RunCharCount, object, q);
      if (remaining_ > 0 || ContinuesTakenRun(object, q)) {
        AppendRun(parts_.run, object, q);
        parts_.charactersBeforeAndIn += characters;
        taken_ = {object, q};
      } else {
        AppendRun(parts_.after, object, q);
        parts_.afterUsed = true;
      }
      // Counted down for runs of the after part as well, so a positive value at the end means that
      // the container ran out before the record did.
      remaining_ -= characters;
    }
  }

  int32_t Remaining() const { return remaining_; }

 private:
  /// The last run that the record took, and the text object it lies in.
  struct TakenRun {
    pdf::ContentObject object;
    int32_t run = -1;
  };

  // Holds only directly after the last taken run, in the same text object and with nothing in the
  // after part yet, so the record's part stays one unbroken stretch. taken_ moves along with each
  // run taken, which lets several sizes follow one another.
  bool ContinuesTakenRun(pdf::ContentObject object, int32_t run) const {
    return lineBreak_ && !parts_.afterUsed && taken_.object == object && taken_.run == run - 1 &&
           ContinuesAtAnotherSize(object, taken_.run, run);
  }

  void ToBefore(pdf::ContentObject object, int32_t run) {
    AppendRun(parts_.before, object, run);
    parts_.charactersBeforeAndIn += CallHost(pdf::PageEditRead::RunCharCount, object, run);
  }

  // An object that lies between the last taken run and the first later one joins the record's
  // part, since the after part is not yet in use.
  void SortOther(pdf::ContentObject object) {
    if (parts_.afterUsed) {
      Append(parts_.afterContent, parts_.after);
      Append(parts_.afterContent, object);
      Renew(parts_.after);
      return;
    }
    Append(parts_.runContent, parts_.run);
    Append(parts_.runContent, object);
    Renew(parts_.run);
  }

  static void Renew(pdf::ContentObject& text) {
    CallHost(pdf::PageEditRead::Release, text);
    text = CallHost(pdf::PageEditWrite::NewText);
  }

  SplitParts& parts_;
  int32_t remaining_;
  bool lineBreak_;
  TakenRun taken_;
};

}  // namespace

bool HasNoteReferenceClass(pdf::Element element) {
  bool found = false;
  TryHostStep("HasNoteReferenceClass", [&] {
    const pdf::Atom footnote = MakeAtom(kNoteReferenceClasses[0]);
    const pdf::Atom endnote = MakeAtom(kNoteReferenceClasses[1]);
    const int32_t count = CallHost(pdf::StructRead::ClassCount, element);
    for (int32_t i = 0; i < count && !found; ++i) {
      pdf::Atom atom = pdf::kInvalidAtom;
      if (CallHost(pdf::StructRead::ClassAt, element, i, &atom)) found = atom == footnote || atom == endnote;
    }
  });
  return found;
}

/// The split of one marked-content kid at one record, and the walk that finds where to split.
class RunSplitter {
 public:
  RunSplitter(CDynamicViewStyler& styler, pdf::Element element) : styler_(styler), element_(element) {}

  /// Applies every record that the element's text reaches; returns the pages whose content
  /// changed.
  std::set<pdf::Object> Run() {
    // `counted` is the number of characters walked so far and `firstKid` the kid where the next
    // search resumes. The search does not return to earlier kids, so the records must be in order
    // of start. Once text has been counted, a record that is not found ends the loop, since later
    // ones lie further on. The size is read afresh each time because Split can insert a record.
    size_t record = 0;
    int32_t counted = 0;
    int32_t firstKid = 0;
    bool progress = false;
    while (record < styler_.runRecords.size() && (progress || counted == 0)) {
      progress = FindAndSplit(record, counted, firstKid);
      ++record;
    }
    return pages_;
  }

 private:
  // Accepts marked content directly under the element, or an element kid, figures apart, whose
  // first kid is marked content; of such a kid only this first content is read. Text in kids that
  // give false is not counted.
  bool ReadKid(int32_t index, RunKid& kid) {
    pdf::Element element;
    pdf::ContentObject content;
    pdf::Object page;
    const pdf::Atom kind = CallHost(pdf::StructRead::KidAtOnPage, element_, index, &element, &content, &page);
    if (kind == GetMCAtom()) {
      kid = {content, page, {}, {}, false};
      return true;
    }
    if (kind != GetStructElemAtom()) return false;
    const pdf::Atom type = TypeOf(element);
    if (type == GetFigureAtom()) return false;
    pdf::Element first;
    pdf::ContentObject firstContent;
    pdf::Object firstPage;
    if (CallHost(pdf::StructRead::KidAtOnPage, element, 0, &first, &firstContent, &firstPage) != GetMCAtom())
      return false;
    kid = {firstContent, firstPage, element, type == GetLinkAtom() ? element : pdf::Element(), true};
    return true;
  }

  /// Walks the kids from `firstKid` for the run that holds the record's first character.
  bool FindAndSplit(size_t record, int32_t& counted, int32_t& firstKid) {
    const int32_t kids = CallHost(pdf::StructRead::KidCount, element_);
    for (int32_t i = firstKid; i < kids; ++i) {
      RunKid kid;
      if (!ReadKid(i, kid)) continue;
      int32_t kidCount = 0;
      const pdf::Content content = CallHost(pdf::PageEditRead::ContainerContent, kid.container);
      const int32_t objects = CallHost(pdf::PageEditRead::ObjectCount, content);
      for (int32_t j = 0; j < objects; ++j) {
        const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, j);
        if (!IsText(object)) continue;
        const int32_t runs = CallHost(pdf::PageEditRead::RunCount, object);
        for (int32_t k = 0; k < runs; ++k) {
          const int32_t characters = CallHost(pdf::PageEditRead::RunCharCount, object, k);
          counted += characters;
          kidCount += characters;
          // The first run whose end passes the record's start holds its first character: with
          // start 5 and runs of 3 and 4, the count 3 is below 6 and 7 is not, so it is the second
          // run.
          if (counted < styler_.runRecords[record].start + 1) continue;
          // The link of a note reference is left whole: the record is passed over and the next
          // search begins behind that kid.
          if (!kid.link.IsNone() && HasNoteReferenceClass(kid.link)) {
            firstKid = i + 1;
          } else {
            int32_t at = i;
            // Goes back to the count before this kid and adds what the before and run parts hold:
            // with 20 characters before the kid, 7 counted in it and 12 in the two parts, 27 - 7 +
            // 12 = 32.
            counted = counted - kidCount + Split(kid, j, k, record, at);
            firstKid = at;
          }
          return true;
        }
      }
    }
    return false;
  }

  // Empties the kid's container and fills it again with up to three new containers, which become
  // kids of the element or of new spans in the old kid's place. Returns the characters of the
  // before and run parts and moves `index` on to where an after part stands.
  int32_t Split(const RunKid& kid, int32_t j, int32_t k, size_t record, int32_t& index) {
    // A copy, because the insert into runRecords further down can move the vector's storage.
    const TextRunRecord rec = styler_.runRecords.at(record);
    SplitParts parts;
    const pdf::Atom tag = TypeOf(element_);
    const pdf::Content content = CallHost(pdf::PageEditRead::ContainerContent, kid.container);
    const int32_t n = CallHost(pdf::PageEditRead::ObjectCount, content);
    Detach(kid);
    ObjectSorter sorter(parts, rec.end - rec.start, (rec.flags & TextStyleFlag::kLineBreak) != 0);
    for (int32_t o = 0; o < n; ++o) {
      const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, o);
      if (o < j)
        sorter.SortBefore(object);
      else
        sorter.SortFrom(object, o == j ? k : 0);
    }
    // Has to wait until the objects are sorted into the parts, and has to come before the new
    // containers are appended to the same content. Each removal shifts the rest, hence index 0.
    for (int32_t o = 0; o < n; ++o) CallHost(pdf::PageEditWrite::RemoveObject, content, 0);
    const pdf::ViewStyle style = kid.nested
                                     ? GetDynamicViewStyle(kid.holder, styler_.dynamicView)
                                     : CallHost(pdf::FTDocCreationPrivate::NewStyle, styler_.dynamicView);
    // Offset of the kid that the next part follows: with the kid at 4 and a before part, that part
    // lands at 4, the run at 5 and the after part at 6; without a before part the run lands at 4.
    int32_t position = -1;
    if (parts.beforeUsed) {
      PlaceOuterPart(kid, content, parts.before, parts.beforeContent, tag, style, index - 1);
      position = 0;
    }
    PlaceRunPart(kid, content, parts, style, rec, index + position);
    ++position;
    if (parts.afterUsed)
      PlaceOuterPart(kid, content, parts.after, parts.afterContent, tag, style, index + position);
    // A nested kid's holder stays only while it has other kids. It goes last, after its style has
    // been copied to the new spans.
    if (kid.nested && CallHost(pdf::StructRead::KidCount, kid.holder) == 0)
      CallHost(pdf::StructWrite::RemoveKid, element_, kid.holder);
    // What the container could not supply becomes a record of its own, looked for next in the
    // later kids: [10, 20) with 4 characters remaining leaves [16, 20).
    if (sorter.Remaining() > 0) {
      TextRunRecord rest = rec;
      rest.start = rec.end - sorter.Remaining();
      styler_.runRecords.insert(styler_.runRecords.begin() + static_cast<std::ptrdiff_t>(record) + 1, rest);
    }
    index = index + 1 + (parts.beforeUsed ? 1 : 0);
    pages_.insert(kid.page);
    return parts.charactersBeforeAndIn;
  }

  void Detach(const RunKid& kid) {
    if (!kid.nested) {
      CallHost(pdf::StructWrite::RemoveMarkedContentKid, element_, kid.page, kid.container);
      return;
    }
    pdf::Element holder = kid.holder;
    if (holder.IsNone()) CallHost(pdf::StructRead::ElementOfMarkedContent, kid.page, kid.container, &holder);
    CallHost(pdf::StructWrite::RemoveMarkedContentKid, holder, kid.page, kid.container);
  }

  /// A new container holding `text` after the objects of `objects`, placed at the end of the
  /// content that the kid's container now holds.
  pdf::ContentObject NewPartContainer(pdf::Content content, pdf::Atom tag, pdf::ContentObject text,
                                      pdf::Content objects) {
    const pdf::ContentObject container = CallHost(pdf::PageEditWrite::NewContainer, tag, pdf::Object(), true);
    Append(objects, text);
    CallHost(pdf::PageEditWrite::SetContainerContent, container, objects);
    Append(content, container);
    return container;
  }

  // `after` is the index of the kid that the new one follows. A nested part needs a span of its
  // own with a copy of the holder's style; otherwise the content goes straight under the element,
  // with the element's type as its tag.
  void PlaceOuterPart(const RunKid& kid, pdf::Content content, pdf::ContentObject text, pdf::Content objects,
                      pdf::Atom tag, pdf::ViewStyle style, int32_t after) {
    const pdf::ContentObject container =
        NewPartContainer(content, kid.nested ? GetSpanAtom() : tag, text, objects);
    if (kid.nested) {
      const pdf::Element span = NewSpan(styler_.pdfDocument);
      CallHost(pdf::StructWrite::InsertMarkedContentKid, span, kid.page, container, kAppend);
      CallHost(pdf::StructWrite::InsertKid, element_, span, after);
      if (!style.IsNone())
        CallHost(pdf::FTDocCreationPrivate::AttachStyle, styler_.dynamicView,
                 CallHost(pdf::FTDocCreationPrivate::CopyStyle, style), span);
    } else {
      CallHost(pdf::StructWrite::InsertMarkedContentKid, element_, kid.page, container, after);
    }
    CallHost(pdf::PageEditRead::Release, container);
  }

  void PlaceRunPart(const RunKid& kid, pdf::Content content, SplitParts& parts, pdf::ViewStyle style,
                    const TextRunRecord& rec, int32_t after) {
    const pdf::ContentObject container =
        NewPartContainer(content, GetSpanAtom(), parts.run, parts.runContent);
    const pdf::Element span = NewSpan(styler_.pdfDocument);
    styler_.lastRunSpan = span;
    CallHost(pdf::StructWrite::InsertMarkedContentKid, span, kid.page, container, kAppend);
    CallHost(pdf::StructWrite::InsertKid, element_, span, after);
    CallHost(pdf::PageEditRead::Release, container);
    if (style.IsNone()) return;
    const int32_t length = rec.end - rec.start;
    if (kid.nested) {
      // The holder's style also serves the outer parts, so the record's styles are applied to a
      // copy.
      const pdf::ViewStyle copy = CallHost(pdf::FTDocCreationPrivate::CopyStyle, style);
      CallHost(pdf::FTDocCreationPrivate::AttachStyle, styler_.dynamicView, copy, span);
      styler_.ApplyTextStyles(span, copy, rec.flags, &rec.info, length);
      return;
    }
    styler_.ApplyTextStyles(span, style, rec.flags, &rec.info, length);
    CallHost(pdf::FTDocCreationPrivate::AttachStyle, styler_.dynamicView, style, span);
  }

  CDynamicViewStyler& styler_;
  pdf::Element element_;
  std::set<pdf::Object> pages_;
};

// The set holds each changed page once, and pages are written back only after the whole walk. Each
// has a step of its own, so that a host error on one does not stop the others.
void CDynamicViewStyler::ApplyTextRunRecords(pdf::Element element) {
  std::set<pdf::Object> pages;
  TryHostStep("ApplyTextRunRecords", [&] { pages = RunSplitter(*this, element).Run(); });
  for (const pdf::Object page : pages)
    TryHostStep("ApplyTextRunRecords write back",
                [&] { WritePageContentBack(pdfDocument, CallHost(pdf::DocModel::PageNumber, page)); });
}

}  // namespace vlmx
