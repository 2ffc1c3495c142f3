/*
 * Parses a page's content into numbered objects and contents on first use, lets callers work on
 * those, and writes changed pages and forms back to the document's store. A change is found by
 * writing the content out again and comparing its digest with that of the last known output, so
 * edits need not be flagged. Holds on pages bound the life of working data: the last release of a
 * page drops parsed objects that nothing places, and the end of all holds drops the text runs kept
 * meanwhile. Written streams are deflated in batches, either as enough pages gather or when
 * everything is written back.
 */
#include "standins/pdflib/content/content_cache.h"

#include <memory>
#include <utility>
#include <vector>

#include "standins/pdflib/content/content_parser.h"
#include "standins/pdflib/content/content_writer.h"
#include "standins/pdflib/content/resource_namer.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/parallel_deflate.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/fonts/embedded_fonts.h"
#include "standins/pdflib/objects/stream_decoding.h"

namespace standins::pdflib {
namespace {

/// The decoded bytes of a page's content streams, joined as the format says. A stream still in
/// the source file is read from it without being kept: the parse is what the page is worked on
/// from, and what the page comes to hold is written afresh.
std::string PageContentBytes(ObjectStore& objects, NodeId page) {
  const NodeId contents = objects.Get(page, "Contents");
  std::string data;
  auto append = [&](NodeId stream) {
    if (objects.KindOf(stream) != Kind::kStream) return;
    try {
      data += DecodedDataReadOnce(objects, stream);
    } catch (const HostError&) {
      // A damaged stream adds nothing; the page keeps what the others draw.
    }
    // Keeps words of neighbouring streams apart: "1" followed by "0 g" must not read as "10 g".
    data += "\n";
  };
  if (objects.KindOf(contents) == Kind::kArray) {
    for (NodeId stream : objects.Items(contents)) append(stream);
  } else {
    append(contents);
  }
  return data;
}

}  // namespace

ContentCache::ContentCache(Document& document) : document_(document) {}

ContentId ContentCache::PageContent(NodeId page) {
  if (auto found = pages_.find(page); found != pages_.end()) return found->second;
  ObjectStore& objects = document_.Objects();
  RequireKind(objects.KindOf(page) == Kind::kDictionary, "page content: page expected");
  // Notes where numbering stands before the parse; the ends are filled in after it. The ranges are
  // half-open: first 10 and end 14 mean objects 10 to 13 came from this page's parse.
  ParsedNumbers numbers{objects_.NextNumber(), kNoPageObject, contents_.NextNumber(), kNoContent};
  const ContentId content = ParseContentStream(*this, objects, PageContentBytes(objects, page), page,
                                               objects.Get(page, "Resources"));
  numbers.endObject = objects_.NextNumber();
  numbers.endContent = contents_.NextNumber();
  parsedNumbers_[page] = numbers;
  pages_[page] = content;
  RegisterContainers(content, page);
  ResourceNamer names(objects, page);
  // The baseline is the parsed content as this writer puts it, not the source bytes, so a mere
  // difference in spacing or number style does not count as a change.
  written_[page] = DigestOf(WriteContentStream({*this, objects, names, nullptr}, content));
  return content;
}

// Walks nested containers too. Where two containers on a page share an MCID, the one met later
// takes the entry.
void ContentCache::RegisterContainers(ContentId content, NodeId page) {
  for (PageObjectId id : ContentOf(content).objects) {
    PageObject& object = Object(id);
    if (object.kind != PageObjectKind::kContainer) continue;
    ContainerBody& container = std::get<ContainerBody>(object.body);
    if (container.mcid >= 0) {
      containersByMcid_[{page, container.mcid}] = id;
      int32_t& next = nextMcid_[page];
      // Stays one past the highest MCID met: after 0 and 4, the next to be given out is 5.
      next = std::max(next, container.mcid + 1);
    }
    RegisterContainers(container.content, page);
  }
}

// Holds are counted per page, but the starting numbers are noted just once, when no page at all is
// held. They therefore cover work on all pages until the last hold ends.
ContentId ContentCache::AcquirePage(NodeId page) {
  if (holds_.empty()) {
    firstRunOfHold_ = keptRuns_.NextNumber();
    firstObjectOfHold_ = objects_.NextNumber();
  }
  ++holds_[page];
  try {
    return PageContent(page);
  } catch (...) {
    // The hold was counted before the parse, so a failed parse has to give it back; the caller
    // gets an exception and owes no release.
    ReleaseHold(page);
    throw;
  }
}

// Does its work on a page's last release alone. Kept runs wait until no page is held, since their
// range is shared by all the holds.
void ContentCache::ReleasePage(NodeId page) {
  if (!ReleaseHold(page)) return;
  DropUnplacedParsedObjects(page);
  if (!holds_.empty()) return;
  ReleaseRunsOfHold();
  TrimTextMadeInHold();
}

void ContentCache::TrimTextMadeInHold() {
  for (PageObjectId id = firstObjectOfHold_; id < objects_.NextNumber(); ++id) {
    if (auto* text = std::get_if<TextBody>(&objects_.At(id).body)) text->runs.shrink_to_fit();
  }
}

void ContentCache::ReleaseRunsOfHold() {
  for (uint32_t run = firstRunOfHold_; run < keptRuns_.NextNumber(); ++run) keptRuns_.Release(run);
}

// True when this call ended the page's last hold. After two acquires the first release gives false
// and the second true; a page that is not held gives false.
bool ContentCache::ReleaseHold(NodeId page) {
  const auto held = holds_.find(page);
  if (held == holds_.end() || --held->second > 0) return false;
  holds_.erase(held);
  return true;
}

// Starts from parsed objects with no placement and follows containers inwards, since dropping a
// container takes a placement from each item in it. An item whose count reaches 0 joins the list
// in turn. Objects made after the parse lie outside the range and are left alone.
void ContentCache::DropUnplacedParsedObjects(NodeId page) {
  const auto found = parsedNumbers_.find(page);
  if (found == parsedNumbers_.end()) return;
  const ParsedNumbers numbers = found->second;
  // Later holds find the parse looked over; what the page takes in from then on is not its own.
  parsedNumbers_.erase(found);
  const auto parsed = [&](PageObjectId id) { return id >= numbers.firstObject && id < numbers.endObject; };
  std::vector<PageObjectId> unplaced;
  for (PageObjectId id = numbers.firstObject; id < numbers.endObject; ++id) {
    // A container registered by MCID is kept even when unplaced, because FindContainer can still
    // hand it out.
    if (objects_.Holds(id) && Object(id).placements == 0 && !RegisteredByMcid(id)) unplaced.push_back(id);
  }
  while (!unplaced.empty()) {
    const PageObjectId id = unplaced.back();
    unplaced.pop_back();
    if (const auto* container = std::get_if<ContainerBody>(&Object(id).body)) {
      const ContentId inner = container->content;
      // Content made after the parse, or handed over through GiveContent, is not released along
      // with its container.
      if (inner >= numbers.firstContent && inner < numbers.endContent && givenContents_.count(inner) == 0) {
        for (PageObjectId item : ContentOf(inner).objects) {
          if (--Object(item).placements == 0 && parsed(item) && !RegisteredByMcid(item))
            unplaced.push_back(item);
        }
        contents_.Release(inner);
      }
    }
    objects_.Release(id);
  }
}

// The entry must name this very container: another with the same page and MCID may have taken it
// over.
bool ContentCache::RegisteredByMcid(PageObjectId id) {
  const auto* container = std::get_if<ContainerBody>(&Object(id).body);
  if (container == nullptr || container->mcid < 0) return false;
  const auto registered = containersByMcid_.find({container->page, container->mcid});
  return registered != containersByMcid_.end() && registered->second == id;
}

PageObjectId ContentCache::NewObject(PageObject object) {
  // A copied object brings its source's count along, yet the new one stands in no content so far.
  object.placements = 0;
  return objects_.Add(std::move(object));
}

void ContentCache::GiveContent(PageObjectId container, ContentId content) {
  Container(container).content = content;
  givenContents_.insert(content);
}

void ContentCache::AppendObject(ContentId content, PageObjectId object) {
  ContentOf(content).objects.push_back(object);
  NoteInserted(object);
}

ContentId ContentCache::NewContent(NodeId page) {
  Content content;
  content.page = page;
  return contents_.Add(std::move(content));
}

PageObject& ContentCache::Object(PageObjectId id) {
  if (!objects_.Holds(id)) Raise(ErrorCode::kBadArgument, "unknown page object");
  return objects_.At(id);
}

Content& ContentCache::ContentOf(ContentId id) {
  if (!contents_.Holds(id)) Raise(ErrorCode::kBadArgument, "unknown content");
  return contents_.At(id);
}

ContainerBody& ContentCache::Container(PageObjectId id) {
  auto* container = std::get_if<ContainerBody>(&Object(id).body);
  RequireKind(container != nullptr, "container expected");
  return *container;
}

uint32_t ContentCache::KeepRun(TextRun run) { return keptRuns_.Add(std::move(run)); }

const TextRun& ContentCache::KeptRun(uint32_t id) {
  if (!keptRuns_.Holds(id)) Raise(ErrorCode::kBadArgument, "unknown text run");
  return keptRuns_.At(id);
}

uint32_t ContentCache::KeepClips(std::vector<Clip> clips) { return keptClips_.Add(std::move(clips)); }

const std::vector<Clip>& ContentCache::KeptClips(uint32_t id) {
  if (!keptClips_.Holds(id)) Raise(ErrorCode::kBadArgument, "unknown clip");
  return keptClips_.At(id);
}

// The page is parsed first, since that is what registers its containers; without it an unparsed
// page would seem to have none.
PageObjectId ContentCache::FindContainer(NodeId page, int32_t mcid) {
  PageContent(page);
  const auto found = containersByMcid_.find({page, mcid});
  return found == containersByMcid_.end() ? kNoPageObject : found->second;
}

// Gives a container an MCID on the page, keeping the one it has if it is already numbered there.
// Parsing first moves the counter past the numbers the page's own content uses. A container
// numbered on another page loses that entry and gets a fresh number.
int32_t ContentCache::AssignMcid(PageObjectId id, NodeId page) {
  PageContent(page);
  ContainerBody& container = Container(id);
  if (container.mcid >= 0 && container.page == page) return container.mcid;
  if (container.mcid >= 0) containersByMcid_.erase({container.page, container.mcid});
  int32_t& next = nextMcid_[page];
  container.mcid = next++;
  container.page = page;
  containersByMcid_[{page, container.mcid}] = id;
  return container.mcid;
}

const FontMetrics& ContentCache::Metrics(NodeId font) {
  auto found = metrics_.find(font);
  if (found == metrics_.end()) {
    std::optional<FontMetrics> embedded = EmbeddedFontMetrics(document_, font);
    found =
        metrics_.emplace(font, embedded ? std::move(*embedded) : ReadFontMetrics(document_.Objects(), font))
            .first;
  }
  return found->second;
}

// A parsed page that already has a stream of the cache's own can wait, so repeated edits cost one
// write later. Otherwise the page is written now, which for a changed page also points Contents at
// its own stream.
void ContentCache::WriteBack(NodeId page) {
  if (pages_.count(page) != 0 && HoldsOwnStream(page)) {
    waitingWriteBacks_.insert(page);
  } else {
    WritePage(page, nullptr);
  }
  WriteForms();
}

void ContentCache::WriteWaitingBack() {
  // The set is emptied before the loop, so it is not walked while it may change.
  for (NodeId page : std::exchange(waitingWriteBacks_, {})) WritePage(page, nullptr);
}

void ContentCache::WriteBackAll(const OwnedMarkedContent* owned) {
  // Waiting pages are parsed pages, and the pass below goes through all of those.
  waitingWriteBacks_.clear();
  WriteDeflatedPages(owned);
  undeflatedPages_.clear();
  WriteForms();
}

// Having written a stream once is not enough: Contents must still point to it, or new bytes would
// go to a stream the page no longer uses.
bool ContentCache::HoldsOwnStream(NodeId page) {
  const auto own = ownStreams_.find(page);
  return own != ownStreams_.end() && own->second != kNullNode &&
         document_.Objects().Get(page, "Contents") == own->second;
}

void ContentCache::ReleasePageObjects() {
  // Must come before the release: writing a page needs its parsed content, and a page missing from
  // pages_ is skipped as unchanged.
  WriteWaitingBack();
  // Forms stay parsed across this call, so everything reachable from them has to survive.
  const FormParts kept = PartsOfForms();
  objects_.ReleaseExcept([&kept](PageObjectId id) { return kept.objects.count(id) != 0; });
  contents_.ReleaseExcept([&kept](ContentId id) { return kept.contents.count(id) != 0; });
  const auto none = [](uint32_t) { return false; };
  keptRuns_.ReleaseExcept(none);
  keptClips_.ReleaseExcept(none);
  pages_.clear();
  parsedNumbers_.clear();
  // Only pages register containers by MCID; a page parsed again registers its own anew.
  containersByMcid_.clear();
}

ContentCache::FormParts ContentCache::PartsOfForms() {
  FormParts parts;
  for (const auto& [form, content] : forms_) CollectParts(content, parts);
  return parts;
}

void ContentCache::CollectParts(ContentId content, FormParts& into) {
  // Contents and objects already collected are not entered again, which also ends the walk if
  // containers share content or form a loop.
  if (!into.contents.insert(content).second) return;
  for (PageObjectId object : ContentOf(content).objects) {
    if (!into.objects.insert(object).second) continue;
    if (const auto* container = std::get_if<ContainerBody>(&Object(object).body))
      CollectParts(container->content, into);
  }
}

// Sets the baseline for a form, so that WriteForms leaves its data alone until the content
// differs.
void ContentCache::NoteFormParsed(NodeId form, ContentId content) {
  ResourceNamer names(document_.Objects(), form);
  written_[form] = DigestOf(WriteContentStream({*this, document_.Objects(), names, nullptr}, content));
}

void ContentCache::WriteForms() {
  ObjectStore& objects = document_.Objects();
  for (const auto& [form, content] : forms_) {
    ResourceNamer names(objects, form);
    std::string bytes = WriteContentStream({*this, objects, names, nullptr}, content);
    ContentDigest& written = written_[form];
    const ContentDigest digest = DigestOf(bytes);
    if (digest == written) continue;
    bytes.shrink_to_fit();
    objects.SetData(form, std::move(bytes));
    written = digest;
  }
}

void ContentCache::WritePage(NodeId page, const OwnedMarkedContent* owned) {
  std::optional<std::string> bytes = ChangedBytes(page, owned);
  if (!bytes) return;
  // Taken before the bytes are moved into the store. It is recorded after the write, so a write
  // that throws leaves the page counted as changed.
  const ContentDigest digest = DigestOf(*bytes);
  StreamForWriting(page, [&](NodeId stream) { document_.Objects().SetData(stream, std::move(*bytes)); });
  written_[page] = digest;
  NoteUndeflated(page);
}

// A page written several times counts once, as the pages form a set.
void ContentCache::NoteUndeflated(NodeId page) {
  undeflatedPages_.insert(page);
  if (undeflatedPages_.size() >= kPagesDeflatedAtOnce) DeflateNotedPages();
}

void ContentCache::DeflateNotedPages() {
  std::vector<NodeId> streams;
  std::vector<const std::string*> inputs;
  for (NodeId page : std::exchange(undeflatedPages_, {})) {
    // Skips pages whose Contents has since been replaced or whose stream is already encoded.
    if (const std::string* bytes = UndeflatedOwnBytes(page)) {
      streams.push_back(ownStreams_[page]);
      inputs.push_back(bytes);
    }
  }
  if (inputs.empty()) return;
  DeflateWorkers workers;
  std::vector<std::string> deflated = DeflateAll(workers, inputs);
  for (size_t index = 0; index < streams.size(); ++index)
    document_.Objects().SetDeflatedData(streams[index], std::move(deflated[index]));
}

// Gives nothing both for a page that is not parsed and for one whose output matches the last
// digest.
std::optional<std::string> ContentCache::ChangedBytes(NodeId page, const OwnedMarkedContent* owned) {
  const auto found = pages_.find(page);
  if (found == pages_.end()) return std::nullopt;
  ResourceNamer names(document_.Objects(), page);
  std::string bytes = WriteContentStream({*this, document_.Objects(), names, owned}, found->second);
  if (DigestOf(bytes) == written_[page]) return std::nullopt;
  return bytes;
}

// Works in batches, so that the rendered bytes of at most kPagesDeflatedAtOnce pages are in memory
// together. The iterator carries on from one batch to the next, and unchanged pages take no place
// in a batch.
void ContentCache::WriteDeflatedPages(const OwnedMarkedContent* owned) {
  DeflateWorkers workers;
  auto next = pages_.begin();
  while (next != pages_.end()) {
    std::vector<PageToDeflate> batch;
    for (; next != pages_.end() && batch.size() < kPagesDeflatedAtOnce; ++next) {
      if (std::optional<PageToDeflate> page = PageToDeflateOf(next->first, owned))
        batch.push_back(std::move(*page));
    }
    std::vector<const std::string*> inputs;
    for (const PageToDeflate& page : batch) inputs.push_back(page.bytes);
    std::vector<std::string> deflated = DeflateAll(workers, inputs);
    for (size_t index = 0; index < batch.size(); ++index) {
      const PageToDeflate& page = batch[index];
      // Taken before the stream is filled: for an unchanged page the bytes are the stream's own
      // data, which the deflated data replaces.
      const ContentDigest digest = DigestOf(*page.bytes);
      StreamForWriting(page.page, [&](NodeId stream) {
        document_.Objects().SetDeflatedData(stream, std::move(deflated[index]));
      });
      written_[page.page] = digest;
    }
  }
}

std::optional<ContentCache::PageToDeflate> ContentCache::PageToDeflateOf(NodeId page,
                                                                         const OwnedMarkedContent* owned) {
  if (std::optional<std::string> changed = ChangedBytes(page, owned)) {
    // Held through a pointer so that the string keeps its address when the struct is moved into
    // the batch; a short string held by value would take its characters with it.
    auto rendered = std::make_unique<std::string>(std::move(*changed));
    const std::string* bytes = rendered.get();
    return PageToDeflate{page, std::move(rendered), bytes};
  }
  // An unchanged page whose own stream an earlier write-back left unencoded is deflated too.
  const std::string* own = UndeflatedOwnBytes(page);
  if (own == nullptr) return std::nullopt;
  return PageToDeflate{page, nullptr, own};
}

const std::string* ContentCache::UndeflatedOwnBytes(NodeId page) {
  if (!HoldsOwnStream(page)) return nullptr;
  const NodeId own = ownStreams_[page];
  if (document_.Objects().Stream(own).encoded) return nullptr;
  return &document_.Objects().RawData(own);
}

template <typename Fill>
void ContentCache::StreamForWriting(NodeId page, const Fill& fill) {
  ObjectStore& objects = document_.Objects();
  // A stream this cache wrote for the page before is the page's own: it takes the new bytes in
  // place, so that each write-back does not leave the previous bytes behind in the store.
  if (HoldsOwnStream(page)) return fill(ownStreams_[page]);
  NodeId& own = ownStreams_[page];
  own = objects.NewStream({});
  // The page is pointed at the new stream after it has been filled. The streams it used before are
  // left as they are, since other pages may share them.
  fill(own);
  objects.MakeIndirect(own);
  objects.Put(page, "Contents", own);
}

}  // namespace standins::pdflib
