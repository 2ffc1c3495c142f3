// DocModel: documents, pages, annotations, actions, destinations, bookmarks and name trees.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"
#include "platform/pdf/records.h"

namespace pdf {

/// Asked for a password when an encrypted document is opened; true when it authorised the
/// document (with DocModel::AuthorizeDocument).
using PasswordCallback = bool (*)(Document);

}  // namespace pdf

namespace pdf::DocModel {

/// A new action of a kind without target data, e.g. "URI" (document, kind atom).
inline constexpr Operation<Action(Document, Atom)> NewAction{Table::DocModel, 1};
/// A new GoTo action to a destination (document, destination, document of the destination).
inline constexpr Operation<Action(Document, Destination, Document)> NewGoToAction{Table::DocModel, 2};
/// A new action that refers to a file, e.g. "Launch" (document, kind atom, file specification).
inline constexpr Operation<Action(Document, Atom, FileSpec)> NewFileAction{Table::DocModel, 3};
/// The destination of a GoTo action.
inline constexpr Operation<Destination(Action)> ActionDestination{Table::DocModel, 8};
/// Whether an action handle names a live action.
inline constexpr Operation<bool(Action)> ActionIsValid{Table::DocModel, 5};
/// The subtype atom of an action ("GoTo", "URI", ...).
inline constexpr Operation<Atom(Action)> ActionSubtype{Table::DocModel, 6};
/// The dictionary of an action.
inline constexpr Operation<Object(Action)> ActionDictionary{Table::DocModel, 9};
/// Whether an annotation handle names a live annotation.
inline constexpr Operation<bool(Annotation)> AnnotationIsValid{Table::DocModel, 15};
/// The subtype atom of an annotation ("Link", "Widget", ...).
inline constexpr Operation<Atom(Annotation)> AnnotationSubtype{Table::DocModel, 16};
/// Writes an annotation's rectangle.
inline constexpr Operation<void(Annotation, FixedRect*)> AnnotationRect{Table::DocModel, 17};
/// Sets an annotation's rectangle (written normalised).
inline constexpr Operation<void(Annotation, const FixedRect*)> SetAnnotationRect{Table::DocModel, 18};
/// Sets an annotation's colour.
inline constexpr Operation<void(Annotation, const AnnotationColor*)> SetAnnotationColor{Table::DocModel, 21};
/// Sets an annotation's title (/T) from PDF text-string bytes.
inline constexpr Operation<void(Annotation, const char*, int32_t)> SetAnnotationTitle{Table::DocModel, 23};
/// The dictionary of an annotation.
inline constexpr Operation<Object(Annotation)> AnnotationDictionary{Table::DocModel, 26};
/// The annotation whose dictionary an object is.
inline constexpr Operation<Annotation(Object)> AnnotationFromDictionary{Table::DocModel, 27};
/// Sets an annotation's border.
inline constexpr Operation<void(Annotation, const AnnotationBorder*)> SetAnnotationBorder{Table::DocModel,
                                                                                          33};
/// Sets the action of an annotation.
inline constexpr Operation<void(Annotation, Action)> SetAnnotationAction{Table::DocModel, 34};
/// The action of a link annotation; an invalid action when it has none.
inline constexpr Operation<Action(Annotation)> AnnotationAction{Table::DocModel, 35};
/// The flags (/F) of an annotation.
inline constexpr Operation<int32_t(Annotation)> AnnotationFlags{Table::DocModel, 36};
/// Sets the flags of an annotation.
inline constexpr Operation<void(Annotation, int32_t)> SetAnnotationFlags{Table::DocModel, 37};
/// Adds a bookmark as the last child of another, with a title of PDF text-string bytes.
inline constexpr Operation<Bookmark(Bookmark, const char*, int32_t)> AddBookmarkChild{Table::DocModel, 39};
/// Drops the bookmarks below a bookmark whose destinations lie on no page of the document.
inline constexpr Operation<void(Bookmark)> PruneBookmarks{Table::DocModel, 41};
/// Inserts a bookmark as the previous sibling of another (sibling, bookmark).
inline constexpr Operation<void(Bookmark, Bookmark)> AddBookmarkBefore{Table::DocModel, 44};
/// Adds a bookmark as the last child of another (parent, bookmark).
inline constexpr Operation<void(Bookmark, Bookmark)> AddBookmarkLast{Table::DocModel, 46};
/// Takes a bookmark out of the outline; it stays valid.
inline constexpr Operation<void(Bookmark)> UnlinkBookmark{Table::DocModel, 47};
/// The first child of a bookmark; none when it has no children.
inline constexpr Operation<Bookmark(Bookmark)> FirstChildBookmark{Table::DocModel, 50};
/// The next sibling of a bookmark; none for the last.
inline constexpr Operation<Bookmark(Bookmark)> NextBookmark{Table::DocModel, 52};
/// The previous sibling of a bookmark; none for the first.
inline constexpr Operation<Bookmark(Bookmark)> PreviousBookmark{Table::DocModel, 53};
/// Whether a bookmark has children.
inline constexpr Operation<bool(Bookmark)> BookmarkHasChildren{Table::DocModel, 57};
/// The action of a bookmark.
inline constexpr Operation<Action(Bookmark)> BookmarkAction{Table::DocModel, 60};
/// Sets (or, with none, clears) the action of a bookmark.
inline constexpr Operation<void(Bookmark, Action)> SetBookmarkAction{Table::DocModel, 61};
/// Opens a document (host path, file system or none for the default, password callback or
/// null, whether to repair a damaged file). A damaged file raises a host error.
inline constexpr Operation<Document(HostPath, FileSystem, PasswordCallback, bool)> Open{Table::DocModel, 66};
/// Creates a new empty document.
inline constexpr Operation<Document()> Create{Table::DocModel, 69};
/// Closes a document; its handles are stale afterwards.
inline constexpr Operation<void(Document)> Close{Table::DocModel, 71};
/// Sets document flags (2: the next save writes the whole file).
inline constexpr Operation<void(Document, int32_t)> SetFlags{Table::DocModel, 75};
/// The object layer of a document.
inline constexpr Operation<ObjDocument(Document)> ObjDocumentOf{Table::DocModel, 78};
/// Writes the PDF version of a document (major, minor).
inline constexpr Operation<void(Document, int16_t*, int16_t*)> Version{Table::DocModel, 81};
/// The root of a document's outline, made when it has none.
inline constexpr Operation<Bookmark(Document)> BookmarkRoot{Table::DocModel, 82};
/// The number of pages of a document.
inline constexpr Operation<int32_t(Document)> PageCount{Table::DocModel, 83};
/// Acquires the page at a 0-based index; release it with ReleasePage.
inline constexpr Operation<Page(Document, int32_t)> AcquirePage{Table::DocModel, 84};
/// Creates a page after an index (kAfterLast: after the last) with a media box, acquired.
inline constexpr Operation<Page(Document, int32_t, const FixedRect*)> NewPage{Table::DocModel, 85};
/// Deletes pages first to last (0-based, inclusive).
inline constexpr Operation<void(Document, int32_t, int32_t)> DeletePages{Table::DocModel, 86};
/// Inserts pages of another document (target, after this index or kAfterLast, source, first
/// page, count, insert flags). The target's metadata, outline, structure and attachments that
/// refer to the inserted pages come along, pruned to them; no other page is dragged in.
inline constexpr Operation<void(Document, int32_t, Document, int32_t, int32_t, int32_t)> InsertPages{
    Table::DocModel, 88};
/// Tries a password on an encrypted document (document, mode: 1 open password, text or null).
inline constexpr Operation<bool(Document, int32_t, const char*)> AuthorizeDocument{Table::DocModel, 108};
/// A new security record of the document's chosen security handler; none when it has none.
inline constexpr Operation<SecurityData(Document)> NewSecurityData{Table::DocModel, 109};
/// Hands a filled security record back to the document; it applies at the next full save.
inline constexpr Operation<void(Document, SecurityData)> SetSecurityData{Table::DocModel, 110};
/// Chooses the security handler of a document by name atom ("Standard").
inline constexpr Operation<void(Document, Atom)> SetSecurityHandler{Table::DocModel, 111};
/// Converts a password from the system code page into the library's form (text, buffer of
/// kPasswordBufferSize bytes, text length).
inline constexpr Operation<void(const char*, char*, int32_t)> ConvertPasswordText{Table::DocModel, 116};
/// Tells the document that a page's content changed (before the page is released).
inline constexpr Operation<void(Page)> NotifyContentsChanged{Table::DocModel, 136};
/// Releases an acquired page.
inline constexpr Operation<void(Page)> ReleasePage{Table::DocModel, 138};
/// The page's dictionary.
inline constexpr Operation<Object(Page)> PageDictionary{Table::DocModel, 140};
/// The 0-based number of a page, given its dictionary; -1 when it is no page of its document.
inline constexpr Operation<int32_t(Object)> PageNumber{Table::DocModel, 141};
/// The rotation of a page in degrees (0, 90, 180, 270).
inline constexpr Operation<int16_t(Page)> Rotation{Table::DocModel, 142};
/// Writes the media box of a page.
inline constexpr Operation<void(Page, FixedRect*)> MediaBox{Table::DocModel, 144};
/// Writes the matrix from user space to the page's default device space.
inline constexpr Operation<void(Page, FixedMatrix*)> DefaultMatrix{Table::DocModel, 150};
/// The annotation at an index of a page.
inline constexpr Operation<Annotation(Page, int32_t)> AnnotationAt{Table::DocModel, 152};
/// Creates an annotation on a page (page, position or kAfterLast, subtype atom, rectangle).
inline constexpr Operation<Annotation(Page, int32_t, Atom, const FixedRect*)> CreateAnnotation{
    Table::DocModel, 153};
/// Adds an annotation to a page after a position (kAfterLast: after the last).
inline constexpr Operation<void(Page, int32_t, Annotation)> AddAnnotation{Table::DocModel, 154};
/// Removes the annotation at an index of a page.
inline constexpr Operation<void(Page, int32_t)> RemoveAnnotation{Table::DocModel, 155};
/// The index of an annotation on a page; -1 when it is not there.
inline constexpr Operation<int32_t(Page, Annotation)> AnnotationIndex{Table::DocModel, 156};
/// The number of annotations of a page.
inline constexpr Operation<int32_t(Page)> AnnotationCount{Table::DocModel, 157};
/// A view destination (document, page, fit atom, rectangle, zoom or kKeepZoom, unused 0).
inline constexpr Operation<Destination(Document, Page, Atom, const FixedRect*, Fixed, int32_t)>
    NewViewDestination{Table::DocModel, 215};
/// Writes what a destination shows (page index, fit atom, rectangle, zoom); null pointers skip.
inline constexpr Operation<void(Destination, int32_t*, Atom*, FixedRect*, Fixed*)> DestinationTarget{
    Table::DocModel, 218};
/// The view destination that an explicit destination array describes.
inline constexpr Operation<Destination(Object)> DestinationFromArray{Table::DocModel, 220};
/// A file specification of a path, relative to a base path when one is given (document, file
/// system, path, base path or none).
inline constexpr Operation<FileSpec(Document, FileSystem, HostPath, HostPath)> NewFileSpec{Table::DocModel,
                                                                                           252};
/// The dictionary of a file specification.
inline constexpr Operation<Object(FileSpec)> FileSpecDictionary{Table::DocModel, 256};
/// Sets flags that steer the next save (0x800: write every object afresh).
inline constexpr Operation<void(Document, int32_t)> SetSaveFlags{Table::DocModel, 263};
/// Saves a document: through a temporary file and a rename, so that a failed save leaves the
/// old file whole. Streams are compressed, with object streams where the version allows.
inline constexpr Operation<void(Document, const SaveParams*)> Save{Table::DocModel, 297};
/// Translates text bytes to UTF-16BE through a document font (font, bytes, count, buffer or
/// null, buffer size); returns the size of the translation in bytes.
inline constexpr Operation<int32_t(DocFont, const char*, int32_t, char*, int32_t)> DecodeText{Table::DocModel,
                                                                                              309};
/// The document whose object layer an ObjDocument is.
inline constexpr Operation<Document(ObjDocument)> DocumentOfObjDocument{Table::DocModel, 310};
/// Whether a name tree handle names an existing tree.
inline constexpr Operation<bool(NameTree)> NameTreeIsValid{Table::DocModel, 320};
/// The name tree of a document under a name atom ("EmbeddedFiles"); invalid when absent.
inline constexpr Operation<NameTree(Document, Atom)> GetNameTree{Table::DocModel, 326};
/// Creates the name tree of a document under a name atom.
inline constexpr Operation<NameTree(Document, Atom)> CreateNameTree{Table::DocModel, 327};
/// The document font of a font dictionary, which translates its bytes to Unicode.
inline constexpr Operation<DocFont(Object)> DocFontOf{Table::DocModel, 359};
/// Whether a page uses transparency (page, 0: look into forms and annotations too).
inline constexpr Operation<bool(Page, int32_t)> UsesTransparency{Table::DocModel, 377};
/// Sets an Info entry (document, key text, value text), mirrored into the XMP packet.
inline constexpr Operation<void(Document, HostText, HostText)> SetInfoEntry{Table::DocModel, 541};
/// Labels an alternate presentation (the alternate, its label text).
inline constexpr Operation<void(Object, HostText)> SetAlternateLabel{Table::DocModel, 654};
/// Gives a GoTo action a structure destination as well (/SD); its page destination stays.
inline constexpr Operation<void(Action, Destination)> SetStructureDestination{Table::DocModel, 657};
/// A structure destination (document, element, fit atom, rectangle, zoom).
inline constexpr Operation<Destination(Document, Element, Atom, const FixedRect*, Fixed)>
    NewStructureDestination{Table::DocModel, 659};

// Our slots (no calling code fixes their numbers).

/// Sets the contents (/Contents) of an annotation from PDF text-string bytes.
inline constexpr Operation<void(Annotation, const char*, int32_t)> SetAnnotationContents{Table::DocModel,
                                                                                         901};
/// Copies the contents of an annotation into a host text object.
inline constexpr Operation<void(Annotation, HostText)> AnnotationContentsInto{Table::DocModel, 902};
/// The number of optional-content groups of a document.
inline constexpr Operation<int32_t(Document)> ContentGroupCount{Table::DocModel, 904};
/// The optional-content group at an index of a document's list.
inline constexpr Operation<ContentGroup(Document, int32_t)> ContentGroupAt{Table::DocModel, 905};
/// Creates an optional-content group named by a host text, one of the document's groups.
inline constexpr Operation<ContentGroup(Document, HostText)> NewContentGroup{Table::DocModel, 906};
/// The dictionary of an optional-content group.
inline constexpr Operation<Object(ContentGroup)> ContentGroupDictionary{Table::DocModel, 907};
/// Writes the name of an optional-content group into a host text object.
inline constexpr Operation<void(ContentGroup, HostText)> ContentGroupNameInto{Table::DocModel, 908};
/// A membership over groups (document, groups ending with a none entry, visibility policy).
inline constexpr Operation<ContentMembership(Document, const ContentGroup*, int32_t)> NewContentMembership{
    Table::DocModel, 909};
/// The dictionary of an optional-content membership.
inline constexpr Operation<Object(ContentMembership)> ContentMembershipDictionary{Table::DocModel, 910};
/// Sets the rotation of a page in degrees.
inline constexpr Operation<void(Page, int16_t)> SetRotation{Table::DocModel, 911};
/// The document that a page belongs to.
inline constexpr Operation<Document(Page)> DocumentOfPage{Table::DocModel, 912};
/// Sets the tab order of a page (/Tabs) by name atom, e.g. "S" for structure order.
inline constexpr Operation<void(Page, Atom)> SetTabOrder{Table::DocModel, 913};
/// Writes a page box by name atom ("CropBox", "ArtBox", ...); false when the page has none.
inline constexpr Operation<bool(Page, Atom, FixedRect*)> PageBox{Table::DocModel, 914};
/// Sets a page box by name atom.
inline constexpr Operation<void(Page, Atom, const FixedRect*)> SetPageBox{Table::DocModel, 915};
/// The document's file path as a host path (none for a new document); release it with
/// PendSupport::ReleasePath.
inline constexpr Operation<HostPath(Document)> DocumentPath{Table::DocModel, 916};

/// Keeps the zoom of the current view in a view destination.
inline constexpr Fixed kKeepZoom = static_cast<Fixed>(0x80000000u);
/// The size of the buffer that ConvertPasswordText fills.
inline constexpr int32_t kPasswordBufferSize = 256;

}  // namespace pdf::DocModel
