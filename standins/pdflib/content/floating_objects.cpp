#include "standins/pdflib/content/floating_objects.h"

#include <memory>
#include <vector>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/object_copy.h"

namespace standins::pdflib {
namespace {

/// Adoptions nest as deep as containers do; deeper ones are refused.
constexpr int kMaxDepth = 64;

/// Where floating numbers went. A document's numbers are given out from 1 up, so a table indexed
/// by number holds one small entry per number where a tree would hold a node per move; serials
/// start at 1, so serial 0 marks a number that has not moved.
class ForwardingTable {
 public:
  std::optional<Forwarding> Find(uint32_t id) const {
    if (id >= entries_.size() || entries_[id].serial == 0) return std::nullopt;
    return entries_[id];
  }
  void Set(uint32_t id, Forwarding to) {
    if (id >= entries_.size()) entries_.resize(id + 1);
    entries_[id] = to;
  }

 private:
  std::vector<Forwarding> entries_;
};

struct FloatingState {
  std::unique_ptr<Document> document;
  ForwardingTable objects;
  ForwardingTable contents;
};

FloatingState& State() {
  static auto* state = [] {
    auto* created = new FloatingState;
    created->document = std::make_unique<Document>(NextDocumentSerial());
    return created;
  }();
  return *state;
}

/// One move of floating objects into one document; object data is copied once per move.
class Adoption {
 public:
  explicit Adoption(Document& target)
      : target_(target), copier_(FloatingDocument().Objects(), target.Objects()) {}
  Adoption(const Adoption&) = delete;
  Adoption& operator=(const Adoption&) = delete;

  /// Lets go of what the move left behind in the floating document: every handle on a moved
  /// object or content names its copy from then on, so the floating originals serve only the
  /// floating contents that still hold them.
  void ReleaseMovedOriginals() {
    ContentCache& floating = FloatingDocument().Contents();
    for (const ContentId content : movedContents_) {
      for (const PageObjectId item : floating.ContentOf(content).objects) {
        floating.NoteRemoved(item);
        ReleaseIfUnheld(floating, item);
      }
      floating.ReleaseMovedContent(content);
    }
    for (const PageObjectId object : movedObjects_) ReleaseIfUnheld(floating, object);
  }

  PageObjectId Object(PageObjectId id, int depth) {
    if (const std::optional<Forwarding> found = State().objects.Find(id)) return found->id;
    if (depth > kMaxDepth) Raise(ErrorCode::kBadArgument, "adopt: containers nested too deeply");
    PageObject moved = FloatingDocument().Contents().Object(id);
    CopyNodes(moved, depth);
    const PageObjectId adopted = target_.Contents().NewObject(std::move(moved));
    State().objects.Set(id, {target_.Serial(), adopted});
    movedObjects_.push_back(id);
    return adopted;
  }

  ContentId Content(ContentId id, int depth) {
    if (const std::optional<Forwarding> found = State().contents.Find(id)) return found->id;
    const PackedVector<PageObjectId> items = FloatingDocument().Contents().ContentOf(id).objects;
    const ContentId adopted = target_.Contents().NewContent();
    State().contents.Set(id, {target_.Serial(), adopted});
    movedContents_.push_back(id);
    for (PageObjectId item : items) target_.Contents().AppendObject(adopted, Object(item, depth + 1));
    return adopted;
  }

 private:
  /// A moved object that no floating content holds any more goes.
  static void ReleaseIfUnheld(ContentCache& floating, PageObjectId object) {
    if (floating.Object(object).placements <= 0 && ForwardedObject(object))
      floating.ReleaseMovedObject(object);
  }

  void CopyNodes(PageObject& object, int depth) {
    if (auto* text = std::get_if<TextBody>(&object.body)) {
      for (TextRun& run : text->runs) run.font.font = copier_.Copy(run.font.font);
    } else if (auto* xobject = std::get_if<XObjectBody>(&object.body)) {
      xobject->xobject = copier_.Copy(xobject->xobject);
    } else if (auto* container = std::get_if<ContainerBody>(&object.body)) {
      container->properties = copier_.Copy(container->properties);
      container->content = Content(container->content, depth + 1);
      container->mcid = -1;
      container->page = kNullNode;
    }
  }

  Document& target_;
  ObjectCopier copier_;
  std::vector<PageObjectId> movedObjects_;
  std::vector<ContentId> movedContents_;
};

}  // namespace

Document& FloatingDocument() { return *State().document; }

bool IsFloating(const Document& document) { return &document == State().document.get(); }

std::optional<Forwarding> ForwardedObject(PageObjectId object) { return State().objects.Find(object); }

std::optional<Forwarding> ForwardedContent(ContentId content) { return State().contents.Find(content); }

PageObjectId AdoptObject(Document& target, PageObjectId object) {
  if (IsFloating(target)) return object;
  Adoption adoption(target);
  const PageObjectId adopted = adoption.Object(object, 0);
  adoption.ReleaseMovedOriginals();
  return adopted;
}

ContentId AdoptContent(Document& target, ContentId content) {
  if (IsFloating(target)) return content;
  Adoption adoption(target);
  const ContentId adopted = adoption.Content(content, 0);
  adoption.ReleaseMovedOriginals();
  return adopted;
}

}  // namespace standins::pdflib
