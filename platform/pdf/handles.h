// The kinds of handle that the library's tables pass.
#pragma once

#include <cstdint>

#include "platform/pdf/handle.h"

namespace pdf {

/// An interned name. Equal texts give equal atoms, and an atom lasts for the process, across an
/// unload of the library.
enum class Atom : uint32_t {};

/// No atom: what a lookup gives when it finds nothing, and what CoreHFT gives for a name it
/// cannot make.
inline constexpr Atom kInvalidAtom{0xFFFFFFFF};

/// A document as DocModel opens and saves it.
using Document = Handle<struct DocumentTag>;
/// The object layer of a document, in which PdfObj objects are made.
using ObjDocument = Handle<struct ObjDocumentTag>;
/// A PdfObj object: null, boolean, integer, real, name, string, array, dictionary or stream.
using Object = Handle<struct ObjectTag>;
/// A page of a document, acquired and released.
using Page = Handle<struct PageTag>;
/// An annotation of a page.
using Annotation = Handle<struct AnnotationTag>;
/// An action of a link, bookmark or document.
using Action = Handle<struct ActionTag>;
/// A view or structure destination.
using Destination = Handle<struct DestinationTag>;
/// A file specification.
using FileSpec = Handle<struct FileSpecTag>;
/// A name tree of a document (e.g. "EmbeddedFiles").
using NameTree = Handle<struct NameTreeTag>;
/// An optional-content group.
using ContentGroup = Handle<struct ContentGroupTag>;
/// An optional-content membership: a set of groups with a visibility policy.
using ContentMembership = Handle<struct ContentMembershipTag>;
/// A page-content object: text, path, image, form or marked-content container, or a content
/// (the list of objects of a page, a container or a form, which reports kind 0).
using ContentObject = Handle<struct ContentObjectTag>;
/// A content: the list of objects of a page, a container or a form. It is a content object of
/// kind 0, so the object operations take it as well.
using Content = ContentObject;
/// One self-contained run of a text object: font, matrix, state and bytes.
using TextRun = Handle<struct TextRunTag>;
/// A font as page content uses it.
using ContentFont = Handle<struct ContentFontTag>;
/// A font of the document, which translates text bytes to Unicode.
using DocFont = Handle<struct DocFontTag>;
/// A text object of the extra-services table (BaseExtra): text in a named encoding.
using HostText = Handle<struct HostTextTag>;
/// A file system of the library's file layer.
using FileSystem = Handle<struct FileSystemTag>;
/// A path in a file system.
using HostPath = Handle<struct HostPathTag>;
/// A read or write stream of the library's file layer.
using HostStream = Handle<struct HostStreamTag>;
/// A file opened through a file system.
using HostFile = Handle<struct HostFileTag>;
/// The dynamic-view data of a document, which the engine hands out with its output.
using DynamicView = Handle<struct DynamicViewTag>;
/// A dynamic-view style object: the CSS-like properties of one element.
using ViewStyle = Handle<struct ViewStyleTag>;
/// A colour profile of the colour table.
using ColorProfile = Handle<struct ColorProfileTag>;
/// A security record of a document's security handler.
using SecurityData = Handle<struct SecurityDataTag>;

/// A handle of something that is its dictionary: the same handle is the PdfObj dictionary, so
/// every PdfObj operation applies to it.
template <typename Tag>
class DictionaryHandle : public Handle<Tag> {
 public:
  using Handle<Tag>::Handle;
  /// The dictionary.
  constexpr operator Object() const { return Object(this->Value()); }
  /// The item whose dictionary this is; the caller knows that it is one.
  static constexpr DictionaryHandle FromObject(Object dictionary) {
    return DictionaryHandle(dictionary.Value());
  }
};

/// A structure element (or the structure tree root), which is its dictionary.
using Element = DictionaryHandle<struct ElementTag>;
/// An outline item (bookmark), which is its dictionary.
using Bookmark = DictionaryHandle<struct BookmarkTag>;

}  // namespace pdf
