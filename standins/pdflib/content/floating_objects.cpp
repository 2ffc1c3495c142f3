#include "standins/pdflib/content/floating_objects.h"

#include <map>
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

struct FloatingState {
  std::unique_ptr<Document> document;
  std::map<PageObjectId, Forwarding> objects;
  std::map<ContentId, Forwarding> contents;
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
    if (auto found = State().objects.find(id); found != State().objects.end()) return found->second.id;
    if (depth > kMaxDepth) Raise(ErrorCode::kBadArgument, "adopt: containers nested too deeply");
    PageObject moved = FloatingDocument().Contents().Object(id);
    CopyNodes(moved, depth);
    const PageObjectId adopted = target_.Contents().NewObject(std::move(moved));
    State().objects[id] = {target_.Serial(), adopted};
    movedObjects_.push_back(id);
    return adopted;
  }

  ContentId Content(ContentId id, int depth) {
    if (auto found = State().contents.find(id); found != State().contents.end()) return found->second.id;
    const std::vector<PageObjectId> items = FloatingDocument().Contents().ContentOf(id).objects;
    const ContentId adopted = target_.Contents().NewContent();
    State().contents[id] = {target_.Serial(), adopted};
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

std::optional<Forwarding> Find(const std::map<uint32_t, Forwarding>& map, uint32_t id) {
  const auto found = map.find(id);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

}  // namespace

Document& FloatingDocument() { return *State().document; }

bool IsFloating(const Document& document) { return &document == State().document.get(); }

std::optional<Forwarding> ForwardedObject(PageObjectId object) { return Find(State().objects, object); }

std::optional<Forwarding> ForwardedContent(ContentId content) { return Find(State().contents, content); }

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
