// The live page contents of a document: one parsed, editable content per page, kept until the
// next save, so that a container reached from the structure tree is the very object that lies in
// the page's content.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "standins/pdflib/content/content_digest.h"
#include "standins/pdflib/content/numbered_slots.h"
#include "standins/pdflib/content/page_object.h"
#include "standins/pdflib/fonts/font_metrics.h"

namespace standins::pdflib {

class Document;

/// Pages whose bytes are deflated side by side at a time: enough to keep the threads busy, few
/// enough that their unencoded bytes add little to what the store holds.
inline constexpr size_t kPagesDeflatedAtOnce = 64;

/// The set of (page, MCID) pairs that the structure tree refers to.
using OwnedMarkedContent = std::set<std::pair<NodeId, int32_t>>;

/// Page objects and contents of one document, and the page contents made of them.
class ContentCache {
 public:
  explicit ContentCache(Document& document);

  /// The live content of a page, parsed on first use.
  ContentId PageContent(NodeId page);
  /// Whether a page's content has been parsed.
  bool HasPageContent(NodeId page) const { return pages_.count(page) != 0; }
  /// The live content of a page for a caller that holds it until `ReleasePage`.
  ContentId AcquirePage(NodeId page);
  /// Ends one hold of a page. Once nobody holds it, the objects that its parse made and that no
  /// content holds any more are let go of: a tagging that puts new objects in place of the parsed
  /// ones leaves them behind, and the page's content stays as it is until the save. Containers
  /// that the structure tree reaches by their MCID stay. When no other page is held either, the
  /// runs kept for callers since the page was acquired go too: a caller takes runs while it
  /// works on a page.
  void ReleasePage(NodeId page);

  /// A new object, which no content holds yet.
  PageObjectId NewObject(PageObject object);
  ContentId NewContent(NodeId page = kNullNode);
  /// Puts an object at the end of a content.
  void AppendObject(ContentId content, PageObjectId object);
  /// Makes `content` the content of a container; a content given so may be another's too.
  void GiveContent(PageObjectId container, ContentId content);
  /// Lets go of an object or a content that moved into another document; its number names an
  /// empty one from then on.
  void ReleaseMovedObject(PageObjectId id) { objects_.Release(id); }
  void ReleaseMovedContent(ContentId id) { contents_.Release(id); }
  /// Counts an object that a content took in or gave up.
  void NoteInserted(PageObjectId object) { ++Object(object).placements; }
  void NoteRemoved(PageObjectId object) { --Object(object).placements; }
  /// An object or a content by number; raises kBadArgument for an unknown number.
  PageObject& Object(PageObjectId id);
  Content& ContentOf(ContentId id);
  /// The container body of an object; raises kWrongType for another kind.
  ContainerBody& Container(PageObjectId id);

  /// The parsed content of a form XObject, made by `parse` on first use.
  template <typename Parse>
  ContentId FormContent(NodeId form, Parse parse) {
    auto found = forms_.find(form);
    if (found == forms_.end()) {
      found = forms_.emplace(form, parse()).first;
      NoteFormParsed(form, found->second);
    }
    return found->second;
  }

  /// Keeps a copy of a run, to be added to a text object later; returns its number.
  uint32_t KeepRun(TextRun run);
  /// A kept run; raises kBadArgument for an unknown number.
  const TextRun& KeptRun(uint32_t id);

  /// Keeps a list of clips, to be given to objects later; returns its number (from 1).
  uint32_t KeepClips(std::vector<Clip> clips);
  /// A kept list of clips; raises kBadArgument for an unknown number.
  const std::vector<Clip>& KeptClips(uint32_t id);

  /// The container with an MCID on a page, parsing the page when needed; kNoPageObject if none.
  PageObjectId FindContainer(NodeId page, int32_t mcid);
  /// Gives a container an MCID of its page unless it has one there already; returns the MCID.
  int32_t AssignMcid(PageObjectId container, NodeId page);

  /// The metrics of a font dictionary, read once.
  const FontMetrics& Metrics(NodeId font);

  /// Writes a page's live content into the page when it differs from what the page holds, and
  /// the edited contents of forms into their streams. The first write-back of a page is done at
  /// once, as it may replace a stream that the page's maker lets go of then; later ones wait,
  /// since only this cache's own stream of the page changes, until something reads a page's
  /// stream (`WriteWaitingBack`), the pages are let go of or saved. Edits between reads then cost
  /// one writing instead of one per write-back.
  void WriteBack(NodeId page);
  /// Carries out the write-backs that wait; whoever reads or changes stored streams of the
  /// document's pages calls it first.
  void WriteWaitingBack();
  /// Writes back every parsed page and edited form; with `owned`, containers whose MCID the
  /// structure tree no longer names become artifacts without an MCID.
  void WriteBackAll(const OwnedMarkedContent* owned = nullptr);
  /// Lets go of the page objects once the pages have been written back: the parsed contents,
  /// the objects taken out of them, and the runs and clips kept for callers. The next use of a
  /// page parses it afresh from what was written. The numbers of released objects, contents, runs
  /// and clips are not given out again; they name empty ones. What a form's content holds is kept.
  void ReleasePageObjects();

 private:
  void NoteFormParsed(NodeId form, ContentId content);
  /// Ends one hold of a page; whether it was the last.
  bool ReleaseHold(NodeId page);
  /// Lets go of the objects of a page's parse that no content holds, and of the contents of
  /// such containers, with what they alone held.
  void DropUnplacedParsedObjects(NodeId page);
  /// Whether a container is the one that the structure tree reaches by its MCID.
  bool RegisteredByMcid(PageObjectId id);
  /// Lets go of the runs kept since the first page of the current holds was acquired.
  void ReleaseRunsOfHold();
  /// Gives back the room that the run lists of text objects made during the holds grew past
  /// their runs: runs are added one at a time while a page is worked on, and the objects stay
  /// until the save.
  void TrimTextMadeInHold();
  void WriteForms();
  void RegisterContainers(ContentId content, NodeId page);
  /// The objects and contents that the parsed forms hold, containers' contents included.
  struct FormParts {
    std::set<PageObjectId> objects;
    std::set<ContentId> contents;
  };
  FormParts PartsOfForms();
  void CollectParts(ContentId content, FormParts& into);
  void WritePage(NodeId page, const OwnedMarkedContent* owned);
  /// The bytes of a parsed page's content when they differ from what the page holds; none else.
  std::optional<std::string> ChangedBytes(NodeId page, const OwnedMarkedContent* owned);
  /// Writes every changed page, deflated on several threads, and deflates the unencoded streams
  /// that earlier write-backs left: a save would deflate them anyway, and the store then holds
  /// the smaller bytes.
  void WriteDeflatedPages(const OwnedMarkedContent* owned);
  /// A page's bytes on their way to being stored deflated.
  struct PageToDeflate {
    NodeId page = kNullNode;
    /// The page's new bytes, when it changed.
    std::unique_ptr<std::string> rendered;
    /// The bytes to deflate: the new ones, or those of the page's own stream.
    const std::string* bytes = nullptr;
  };
  /// What of a page is to be stored deflated, if anything.
  std::optional<PageToDeflate> PageToDeflateOf(NodeId page, const OwnedMarkedContent* owned);
  /// The bytes of the page's own stream when an earlier write-back left them unencoded; null else.
  const std::string* UndeflatedOwnBytes(NodeId page);
  /// Notes a page whose own stream a write-back filled unencoded; once enough are noted, they
  /// are deflated together, so that the store does not hold every page's bytes unencoded until
  /// the save.
  void NoteUndeflated(NodeId page);
  /// Deflates the noted pages' own streams that are still unencoded, on several threads.
  void DeflateNotedPages();
  /// Calls `fill` with the stream that takes a page's new bytes: its own, or a new one that
  /// becomes the page's content.
  template <typename Fill>
  void StreamForWriting(NodeId page, const Fill& fill);
  /// Whether the page's content stream is the one that an earlier write-back made for it.
  bool HoldsOwnStream(NodeId page);

  Document& document_;
  NumberedSlots<PageObject> objects_{1};  // number 0 is no object
  NumberedSlots<Content> contents_{1};    // number 0 is no content
  NumberedSlots<TextRun> keptRuns_{1};
  NumberedSlots<std::vector<Clip>> keptClips_{1};
  std::map<NodeId, ContentId> pages_;
  /// How many callers hold each page's content.
  std::map<NodeId, int32_t> holds_;
  /// The number of the first run kept since a page came to be held while no other page was.
  uint32_t firstRunOfHold_ = 0;
  /// The number of the first object made since then.
  PageObjectId firstObjectOfHold_ = kNoPageObject;
  /// The numbers that the parse of a page gave out, for pages whose parse is still looked over
  /// when the last hold ends.
  struct ParsedNumbers {
    PageObjectId firstObject = kNoPageObject;
    PageObjectId endObject = kNoPageObject;
    ContentId firstContent = kNoContent;
    ContentId endContent = kNoContent;
  };
  std::map<NodeId, ParsedNumbers> parsedNumbers_;
  /// Contents given to containers after they were made, which more than one may hold.
  std::set<ContentId> givenContents_;
  std::map<NodeId, ContentId> forms_;
  /// What the content streams of pages and forms hold, as the writer renders it; a write-back
  /// that renders the same bytes leaves the page or form alone.
  std::map<NodeId, ContentDigest> written_;
  /// The content stream that the last write-back of each page made.
  std::map<NodeId, NodeId> ownStreams_;
  /// Pages whose write-back was asked for and waits.
  std::set<NodeId> waitingWriteBacks_;
  /// Pages whose own stream a write-back filled unencoded since the last deflating.
  std::set<NodeId> undeflatedPages_;
  /// A page and an MCID on it.
  using MarkedContentKey = std::pair<NodeId, int32_t>;
  struct MarkedContentKeyHash {
    size_t operator()(const MarkedContentKey& key) const {
      return std::hash<uint64_t>{}((uint64_t{key.first} << 32) | static_cast<uint32_t>(key.second));
    }
  };
  /// The containers by the MCID that the structure tree reaches them by: asked for every
  /// marked-content kid that the tree is walked over, and never walked in order.
  std::unordered_map<MarkedContentKey, PageObjectId, MarkedContentKeyHash> containersByMcid_;
  std::map<NodeId, int32_t> nextMcid_;
  std::map<NodeId, FontMetrics> metrics_;
};

}  // namespace standins::pdflib
