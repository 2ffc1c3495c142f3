/*
 * Opens, saves and queries a document, and owns the stories and objects that others reach by plain
 * pointer. Opening fills an empty document from its part store; saving has the writer build the
 * whole package again. Objects sit behind unique_ptr, so their addresses hold while the lists
 * grow. `Notify` ties edits to the rest: it updates the counters, clears the saved flag and then
 * calls the observers.
 */
#include "standins/document/model/document.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/win/text.h"
#include "standins/document/model/ascii_case.h"
#include "standins/document/package/package_error.h"
#include "standins/document/package/part_store.h"
#include "standins/document/read/document_reader.h"
#include "standins/document/write/document_writer.h"

namespace standins::document {
namespace {

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PackageError("the file cannot be opened: " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// Returns the slot itself so that the caller can fill it. Kinds without a case get the text-box
// slot, so Main must be handled before.
std::unique_ptr<Story>& StoryOf(StoryKind kind, std::unique_ptr<Story>& footnotes,
                                std::unique_ptr<Story>& endnotes, std::unique_ptr<Story>& comments,
                                std::unique_ptr<Story>& textBoxes) {
  switch (kind) {
    case StoryKind::Footnotes:
      return footnotes;
    case StoryKind::Endnotes:
      return endnotes;
    case StoryKind::Comments:
      return comments;
    default:
      return textBoxes;
  }
}

}  // namespace

// The story receives a document still under construction: members declared after `main_` do not
// exist yet when its constructor runs.
Document::Document() : main_(std::make_unique<Story>(*this, StoryKind::Main)) {
  main_->AddSegment(ContainerOwner::Story, main_.get());
}

// Defined here because deleting `parts_` needs the complete PartStore type.
Document::~Document() = default;

std::unique_ptr<Document> Document::Open(std::string_view bytes) {
  auto document = std::make_unique<Document>();
  document->parts_ = std::make_unique<PartStore>(std::string(bytes));
  ReadDocument(*document, *document->parts_);
  // Set last, since a `Notify` during reading would clear it.
  document->saved_ = true;
  return document;
}

std::unique_ptr<Document> Document::OpenFile(const std::filesystem::path& path) {
  return Open(ReadWholeFile(path));
}

std::string Document::SaveToBytes() {
  std::string bytes = WriteDocument(*this);
  saved_ = true;
  return bytes;
}

void Document::SaveFile(const std::filesystem::path& path) {
  // The package is built before any file is touched, so a failing writer leaves the disk as it
  // was.
  const std::string bytes = WriteDocument(*this);
  std::filesystem::path temporary = path;
  temporary += ".saving";
  {
    // The block closes the stream before the rename, as Windows normally refuses to rename an open
    // file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
  saved_ = true;
}

Story& Document::EnsureStory(StoryKind kind) {
  if (kind == StoryKind::Main) return *main_;
  std::unique_ptr<Story>& story = StoryOf(kind, footnotes_, endnotes_, comments_, textBoxes_);
  if (!story) story = std::make_unique<Story>(*this, kind);
  return *story;
}

Story& Document::AddHeaderFooter(StoryKind kind, std::string partName) {
  auto& story = headersFooters_.emplace_back(std::make_unique<Story>(*this, kind));
  story->partName = std::move(partName);
  story->AddSegment(ContainerOwner::Story, story.get());
  return *story;
}

Story& Document::EmptyHeaderFooter(StoryKind kind) {
  // Kept apart from `headersFooters_`, so `HeadersFooters()` does not list it.
  std::unique_ptr<Story>& story = kind == StoryKind::Footer ? emptyFooter_ : emptyHeader_;
  if (!story) {
    story = std::make_unique<Story>(*this, kind);
    story->AddSegment(ContainerOwner::Story, story.get()).AppendParagraph(std::make_unique<Paragraph>());
  }
  return *story;
}

Story* Document::HeaderFooterOf(size_t index, StoryKind kind, HeaderFooterType type) const {
  const size_t slot = static_cast<size_t>(type);
  // Walks back from `index` to section 0; an index past the end starts at the last section.
  for (size_t i = std::min(index + 1, sections_.size()); i-- > 0;) {
    const auto& own = kind == StoryKind::Header ? sections_[i].headers : sections_[i].footers;
    if (own[slot]) return own[slot];
  }
  return nullptr;
}

// Finds the first section whose end lies after `position`. With ends 10, 25 and 40, position 10
// gives section 1, since ends are exclusive. Positions past the end give the last section; without
// sections the result is 0.
size_t Document::SectionIndexAt(int32_t position) const {
  // Sections end at increasing positions; the last one runs to the end of the story.
  size_t low = 0, high = sections_.empty() ? 0 : sections_.size() - 1;
  while (low < high) {
    const size_t middle = (low + high) / 2;
    const Paragraph* last = sections_[middle].lastParagraph;
    const int32_t end = last ? main_->StartOf(*last) + last->Length() : main_->Length();
    if (position < end) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

Field& Document::NewField() { return *fields_.emplace_back(std::make_unique<Field>()); }
Note& Document::NewNote() { return *notes_.emplace_back(std::make_unique<Note>()); }
Bookmark& Document::NewBookmark() { return *bookmarks_.emplace_back(std::make_unique<Bookmark>()); }
Comment& Document::NewComment() { return *comments_list_.emplace_back(std::make_unique<Comment>()); }
ContentControl& Document::NewContentControl() {
  return *controls_.emplace_back(std::make_unique<ContentControl>());
}
Shape& Document::NewShape() {
  Shape& shape = *shapes_.emplace_back(std::make_unique<Shape>());
  shape.identity = NewShapeIdentity();
  return shape;
}

Bookmark* Document::FindBookmark(std::u16string_view name) const {
  for (const auto& bookmark : bookmarks_) {
    if (EqualsIgnoringCase(bookmark->name, name)) return bookmark.get();
  }
  return nullptr;
}

// Destroys the bookmark, so the reference passed in is dangling afterwards.
void Document::RemoveBookmark(Bookmark& bookmark) {
  std::erase_if(bookmarks_, [&](const auto& held) { return held.get() == &bookmark; });
}

const ImageData* Document::Image(const std::string& partName) {
  if (const auto found = images_.find(partName); found != images_.end()) return found->second.get();
  std::unique_ptr<ImageData> image;
  if (parts_) {
    if (std::optional<std::string> bytes = parts_->Bytes(partName)) {
      image = std::make_unique<ImageData>(ImageData{parts_->ContentType(partName), std::move(*bytes)});
    }
  }
  const ImageData* result = image.get();
  // A miss is stored as null too, so that name stays null on later calls without asking the parts
  // again.
  images_[partName] = std::move(image);
  return result;
}

std::u16string Document::ExternalTarget(std::string_view partName, std::string_view relationshipId) const {
  if (!parts_) return {};
  const Relationship* relationship = parts_->ById(partName, relationshipId);
  if (!relationship) return {};
  return win::Utf8ToUtf16(relationship->target);
}

// Observers are not owned: each must be removed before it is destroyed.
void Document::AddObserver(ChangeObserver* observer) { observers_.push_back(observer); }

void Document::RemoveObserver(ChangeObserver* observer) { std::erase(observers_, observer); }

void Document::Notify(const Change& change) {
  ++edits_;
  if (change.affectsLayout) {
    ++layoutEdits_;
    // The stamp is the new layout count, so paragraphs changed later carry higher stamps.
    if (change.paragraph) change.paragraph->layoutStamp_ = layoutEdits_;
  }
  saved_ = false;
  // Observers see the updated counts and flag. They must not add or remove observers in
  // `OnChange`, which would invalidate this loop.
  for (ChangeObserver* observer : observers_) observer->OnChange(change);
}

}  // namespace standins::document
