#include "module/capture/cross_references.h"

#include <set>
#include <vector>

#include "module/capture/scan_records.h"
#include "module/capture/scan_text.h"
#include "module/capture/word_information.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/tagging/tagging_context.h"
#include "platform/word/bookmarks.h"
#include "platform/word/document.h"
#include "platform/word/fields.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/shapes.h"

namespace vlmx {

namespace {

using word::WdInformation;

constexpr int32_t kFieldRef = 3;
constexpr int32_t kFieldPageRef = 37;
constexpr int32_t kFieldHyperlink = 88;
constexpr int32_t kLinkOnText = 0;
constexpr int32_t kLinkOnShape = 1;
constexpr int32_t kLinkOnInlineShape = 2;
constexpr std::u16string_view kTocBookmarkMark = u"_toc";

bool IsWhite(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

std::u16string Trimmed(std::u16string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && IsWhite(text[first])) ++first;
  while (last > first && IsWhite(text[last - 1])) --last;
  return std::u16string(text.substr(first, last - first));
}

std::u16string_view Between(std::u16string_view text, size_t from, size_t end) {
  if (from >= text.size()) return {};
  return text.substr(from, end == std::u16string_view::npos ? std::u16string_view::npos : end - from);
}

std::u16string FirstParagraphLocator(const word::Range& range) { return range.Paragraphs().Item(1).ID(); }

/// The entries of one page run, stored when the page changes.
struct PendingGroup {
  int32_t page = 0;
  std::vector<XRefEntry> entries;
};

/// A run's state: the contents-entry names seen, the marker numbers, the pending group and the
/// HYPERLINK fields met.
struct CrossReferenceWalk {
  TaggingContext& context;
  word::Document document;
  /// The document's hyperlinks, asked for once: the collection is built afresh on each request.
  word::Hyperlinks hyperlinks;
  int32_t hyperlinkCount = 0;
  int32_t hyperlinkFieldsMet = 0;
  std::set<std::u16string> tocEntryNames;
  HyperlinkMarkerCounts markerCounts;
  PendingGroup group;
};

// A page number that comes back (3, 4, 3) adds to the entries already stored for it.
void StoreGroup(CrossReferenceWalk& walk) {
  std::vector<XRefEntry>& stored = walk.context.m_mapXRefEntriesByPage[walk.group.page];
  stored.insert(stored.end(), walk.group.entries.begin(), walk.group.entries.end());
  walk.group.entries.clear();
}

void AddEntry(CrossReferenceWalk& walk, XRefEntry entry) {
  walk.context.m_crossRefMap.insert(entry.targetLocator);
  if (walk.group.page != 0 && walk.group.page != entry.page && !walk.group.entries.empty()) StoreGroup(walk);
  if (walk.group.page == 0 || walk.group.entries.empty()) walk.group.page = entry.page;
  walk.group.entries.push_back(std::move(entry));
}

/// What one field leads to: the bookmark's name and where the reference stands.
struct FieldReference {
  std::u16string bookmark;
  word::Range position;
};

/// The position range of a hyperlink, by where the link sits; null for a kind without one.
word::Range HyperlinkPosition(const word::Hyperlink& hyperlink) {
  const int32_t type = static_cast<int32_t>(hyperlink.Type());
  if (type == kLinkOnText || type == kLinkOnInlineShape) return hyperlink.Range();
  if (type != kLinkOnShape) return {};
  const word::Shape shape(hyperlink.Get<com::Dispatch>(u"Shape").Object());
  return shape.Anchor().Paragraphs().Item(1).Range();
}

// Every HYPERLINK field is counted, also one with an empty result, so that the k-th field stays
// paired with the k-th hyperlink of the document.
bool ReadHyperlinkReference(CrossReferenceWalk& walk, bool emptyResult, FieldReference& reference) {
  if (++walk.hyperlinkFieldsMet > walk.hyperlinkCount || emptyResult) return false;
  const word::Hyperlink hyperlink = walk.hyperlinks.Item(walk.hyperlinkFieldsMet);
  const std::u16string address = hyperlink.Address();
  const std::u16string subAddress = hyperlink.SubAddress();
  RecordHyperlinkMarker(walk.context, hyperlink, walk.markerCounts);
  if (!address.empty() || subAddress.empty()) return false;
  reference.position = HyperlinkPosition(hyperlink);
  if (!reference.position) return false;
  reference.bookmark = subAddress;
  return true;
}

/// Reads the field's kind and what it refers to; false for a field to skip. Errors are quiet.
bool ReadFieldReference(CrossReferenceWalk& walk, const word::Field& field, FieldReference& reference) {
  int32_t type = 0;
  bool emptyResult = true;
  word::Range result;
  const bool read = Swallow(ErrorKinds::Com, "CollectCrossReferences", [&] {
    result = field.Result();
    type = static_cast<int32_t>(field.Type());
    emptyResult = result.Text().empty();
  });
  if (!read) return false;
  if (type == kFieldHyperlink) return ReadHyperlinkReference(walk, emptyResult, reference);
  if (emptyResult || (type != kFieldRef && type != kFieldPageRef)) return false;
  reference.bookmark = BookmarkNameOfFieldCode(LowerAsciiLetters(field.Code().Text()));
  reference.position = result;
  return true;
}

/// Files a contents entry; false when it was met before or has no locator.
bool FileTocEntry(CrossReferenceWalk& walk, const std::u16string& name, const FieldReference& reference,
                  const std::u16string& target) {
  if (!walk.tocEntryNames.insert(name).second) return false;
  std::u16string entry;
  if (!Swallow(ErrorKinds::Com, "CollectCrossReferences",
               [&] { entry = FirstParagraphLocator(reference.position); }))
    return false;
  if (entry.empty()) return false;
  walk.context.m_crossRefTargets[entry] = target;
  walk.context.m_crossRefMap.insert(entry);
  walk.context.m_vecTocEntryLocators.push_back(entry);
  return true;
}

void HandleField(CrossReferenceWalk& walk, const word::Field& field) {
  FieldReference reference;
  if (!ReadFieldReference(walk, field, reference) || reference.bookmark.empty()) return;
  std::u16string target;
  const bool found = Swallow(ErrorKinds::Com, "CollectCrossReferences", [&] {
    target = FirstParagraphLocator(walk.document.Bookmarks().Item(reference.bookmark).Range());
  });
  if (!found) return;
  const std::u16string name = LowerAsciiLetters(reference.bookmark);
  if (name.find(kTocBookmarkMark) != std::u16string::npos && !FileTocEntry(walk, name, reference, target))
    return;
  const word::Range& at = reference.position;
  AddEntry(walk, XRefEntry{InformationInt(at, WdInformation::ActiveEndPageNumber),
                           InformationFloat(at, WdInformation::HorizontalPositionRelativeToPage),
                           InformationFloat(at, WdInformation::VerticalPositionRelativeToPage), target});
}

bool IsCrossReferenceLinkOptionOn() {
  return g_pConversionContext != nullptr && g_pConversionContext->settings.bookmarkOptionA != 0;
}

}  // namespace

std::u16string BookmarkNameOfFieldCode(std::u16string_view code) {
  constexpr size_t npos = std::u16string_view::npos;
  if (const size_t p = code.find(u"pageref"); p != npos) {
    if (const size_t q = code.find(u'"', p); q != npos)
      return Trimmed(Between(code, q + 1, code.find(u'"', q + 2)));
    return Trimmed(Between(code, p + 7, code.find(u' ', p + 8)));
  }
  const size_t p = code.find(u"ref");
  if (p == npos) return {};
  const size_t backslash = code.find(u'\\', p);
  return Trimmed(Between(code, p + 4, backslash != npos && backslash >= 1 ? backslash : npos));
}

void RecordHyperlinkMarker(TaggingContext& context, const word::Hyperlink& hyperlink,
                           HyperlinkMarkerCounts& counts) {
  Swallow(ErrorKinds::Com, "RecordHyperlinkMarker", [&] {
    const int32_t type = static_cast<int32_t>(hyperlink.Type());
    if (type != kLinkOnText && type != kLinkOnInlineShape) return;
    const word::Range range = hyperlink.Range();
    const word::Paragraphs paragraphs = range.Paragraphs();
    if (paragraphs.Count() == 0) return;
    const std::string locator = NarrowScanKey(paragraphs.Item(1).ID());
    if (locator.empty()) return;
    const int32_t n = ++counts[locator];
    const HyperlinkMarkerInfo info{type, range.Start(), range.End(),
                                   static_cast<int32_t>(NarrowScanKey(hyperlink.TextToDisplay()).size())};
    context.m_mapHyperlinkMarkers.try_emplace(locator + "#h" + std::to_string(n), info);
  });
}

com::HRESULT CollectCrossReferences(TaggingContext& context) {
  if (!IsCrossReferenceLinkOptionOn()) return com::S_OK;
  CrossReferenceWalk walk{context, word::Document(context.m_document.Object())};
  com::HRESULT result = com::S_OK;
  const bool walked = Swallow(ErrorKinds::Com, "CollectCrossReferences", [&] {
    const word::Fields fields = walk.document.Fields();
    const int32_t count = fields.Count();
    if (count == 0) return;
    walk.hyperlinks = walk.document.Hyperlinks();
    walk.hyperlinkCount = walk.hyperlinks.Count();
    word::Field field = fields.Item(1);
    for (int32_t pass = 0; pass < count; ++pass) {
      if (!Swallow(ErrorKinds::Com, "CollectCrossReferences", [&] { HandleField(walk, field); }))
        result = com::E_FAIL;
      if (pass + 1 < count) field = field.Next();
    }
    if (!walk.group.entries.empty()) StoreGroup(walk);
  });
  return walked ? result : com::E_FAIL;
}

}  // namespace vlmx
