// The kinds of handle that the library's tables pass.
#pragma once

#include <cstdint>

#include "platform/pdf/handle.h"

namespace pdf {

/// An interned name. Equal texts give equal atoms, and an atom lasts for the process, across an
/// unload of the library. The library never gives out the atom 0.
enum class Atom : uint32_t {};

/// The "none" atom, which names nothing.
inline constexpr Atom kNoAtom{0};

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
/// An outline item (bookmark).
using Bookmark = Handle<struct BookmarkTag>;
/// An action of a link, bookmark or document.
using Action = Handle<struct ActionTag>;
/// A view or structure destination.
using Destination = Handle<struct DestinationTag>;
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
/// The dynamic-view style store of an element.
using ViewStyle = Handle<struct ViewStyleTag>;

/// A structure element. An element is its dictionary: the same handle is the PdfObj
/// dictionary, so every PdfObj operation applies to it.
class Element : public Handle<struct ElementTag> {
 public:
  using Handle::Handle;
  /// The element's dictionary.
  constexpr operator Object() const { return Object(Value()); }
  /// The element whose dictionary this is; the caller knows that it is one.
  static constexpr Element FromObject(Object dictionary) { return Element(dictionary.Value()); }
};

}  // namespace pdf
