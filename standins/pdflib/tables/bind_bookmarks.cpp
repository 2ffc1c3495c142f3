// DocModel: bookmarks (outline items, each its dictionary), action kinds and document fonts.
#include <string>
#include <string_view>

#include "platform/pdf/doc_model.h"
#include "platform/pdf/table_builder.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/outline.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/structure/element_entries.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/host_texts.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace model = pdf::DocModel;

ResolvedObject ItemOf(pdf::Bookmark handle) {
  const ResolvedObject item = FromLiveObject(handle);
  RequireKind(item.document->Objects().KindOf(item.node) == Kind::kDictionary, "bookmark expected");
  return item;
}

pdf::Bookmark ToBookmark(const Document& document, NodeId node) {
  return pdf::Bookmark::FromObject(ToObject(document, node));
}

NodeId SameDocument(const ResolvedObject& first, pdf::Bookmark second) {
  const ResolvedObject other = ItemOf(second);
  if (other.document != first.document) Raise(ErrorCode::kBadArgument, "bookmark of another document");
  return other.node;
}

pdf::Bookmark Link(pdf::Bookmark b, const char* key) {
  const ResolvedObject item = ItemOf(b);
  const NodeId linked = item.document->Objects().Get(item.node, key);
  return item.document->Objects().KindOf(linked) == Kind::kDictionary ? ToBookmark(*item.document, linked)
                                                                      : pdf::Bookmark();
}

/// Writes UTF-16 units big-endian, two bytes each.
void WriteBigEndian(std::u16string_view text, char* out) {
  for (char16_t unit : text) {
    *out++ = static_cast<char>(unit >> 8);
    *out++ = static_cast<char>(unit & 0xFF);
  }
}

/// The UTF-16BE text of a font's bytes; the size in bytes, copied when the buffer holds it.
int32_t DecodeText(pdf::DocFont f, const char* bytes, int32_t count, char* buffer, int32_t size) {
  const ResolvedObject font = FromLiveObject(pdf::Object(f.Value()));
  if (count < 0 || (bytes == nullptr && count > 0)) Raise(ErrorCode::kBadArgument, "decode text");
  // Runs are decoded many times over, so the text goes through one buffer of this thread.
  thread_local std::u16string text;
  text.clear();
  font.document->Contents().Metrics(font.node).AppendUnicode(
      std::string_view(bytes != nullptr ? bytes : "", static_cast<size_t>(count)), text);
  const size_t encodedSize = text.size() * 2;
  if (buffer != nullptr && size >= 0 && static_cast<size_t>(size) >= encodedSize)
    WriteBigEndian(text, buffer);
  return static_cast<int32_t>(encodedSize);
}

void BindOutline(pdf::TableBuilder& tables) {
  tables.Bind(model::BookmarkRoot, Guard([](pdf::Document d) {
                Document& document = FromDocument(d);
                return ToBookmark(document, OutlineRoot(document));
              }));
  tables.Bind(model::AddBookmarkChild, Guard([](pdf::Bookmark parent, const char* title, int32_t count) {
                const ResolvedObject item = ItemOf(parent);
                if (count < 0 || (title == nullptr && count > 0))
                  Raise(ErrorCode::kBadArgument, "bookmark title");
                const std::string_view text = WithoutTerminator(std::string_view(title ? title : "", count));
                return ToBookmark(*item.document, AddOutlineChild(*item.document, item.node, text));
              }));
  tables.Bind(model::AddBookmarkLast, Guard([](pdf::Bookmark parent, pdf::Bookmark b) {
                const ResolvedObject item = ItemOf(parent);
                LinkLast(*item.document, item.node, SameDocument(item, b));
              }));
  tables.Bind(model::AddBookmarkBefore, Guard([](pdf::Bookmark sibling, pdf::Bookmark b) {
                const ResolvedObject item = ItemOf(sibling);
                LinkBefore(*item.document, item.node, SameDocument(item, b));
              }));
  tables.Bind(model::UnlinkBookmark, Guard([](pdf::Bookmark b) {
                const ResolvedObject item = ItemOf(b);
                Unlink(*item.document, item.node);
              }));
  tables.Bind(model::PruneBookmarks, Guard([](pdf::Bookmark b) {
                const ResolvedObject item = ItemOf(b);
                PruneOutline(*item.document, item.node);
              }));
  tables.Bind(model::FirstChildBookmark, Guard([](pdf::Bookmark b) { return Link(b, "First"); }));
  tables.Bind(model::NextBookmark, Guard([](pdf::Bookmark b) { return Link(b, "Next"); }));
  tables.Bind(model::PreviousBookmark, Guard([](pdf::Bookmark b) { return Link(b, "Prev"); }));
  tables.Bind(model::BookmarkHasChildren, Guard([](pdf::Bookmark b) { return !Link(b, "First").IsNone(); }));
  tables.Bind(
      model::BookmarkAction, Guard([](pdf::Bookmark b) {
        const ResolvedObject item = ItemOf(b);
        return pdf::Action(ToObject(*item.document, item.document->Objects().Get(item.node, "A")).Value());
      }));
  tables.Bind(model::SetBookmarkAction, Guard([](pdf::Bookmark b, pdf::Action action) {
                const ResolvedObject item = ItemOf(b);
                item.document->Objects().Put(item.node, "A",
                                             FromObjectIn(*item.document, pdf::Object(action.Value())));
              }));
}

void BindActionsAndFonts(pdf::TableBuilder& tables) {
  tables.Bind(
      model::ActionIsValid, +[](pdf::Action a) {
        try {
          const ResolvedObject action = FromLiveObject(pdf::Object(a.Value()));
          return action.document->Objects().KindOf(action.node) == Kind::kDictionary;
        } catch (const std::exception&) {
          return false;
        }
      });
  tables.Bind(model::ActionSubtype, Guard([](pdf::Action a) {
                const ResolvedObject action = FromLiveObject(pdf::Object(a.Value()));
                return ToAtom(action.document->Objects().NameAt(action.node, "S"));
              }));
  tables.Bind(model::DocFontOf, Guard([](pdf::Object f) {
                const ResolvedObject font = FromLiveObject(f);
                RequireKind(font.document->Objects().KindOf(font.node) == Kind::kDictionary,
                            "font dictionary expected");
                return pdf::DocFont(f.Value());
              }));
  tables.Bind(model::DecodeText, Guarded<&DecodeText>);
  tables.Bind(model::AnnotationContentsInto, Guard([](pdf::Annotation a, pdf::HostText out) {
                const ResolvedObject annotation = FromLiveObject(pdf::Object(a.Value()));
                ObjectStore& objects = annotation.document->Objects();
                const NodeId contents = objects.Get(annotation.node, "Contents");
                HostTextOf(out) = objects.KindOf(contents) == Kind::kString
                                      ? FromPdfTextString(objects.StringOf(contents))
                                      : u"";
              }));
}

}  // namespace

void BindBookmarks(pdf::TableBuilder& tables) {
  BindOutline(tables);
  BindActionsAndFonts(tables);
}

}  // namespace standins::pdflib
