// An open PDF document: its objects in memory, the file it came from, and its pages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "standins/pdflib/objects/object_store.h"

class QPDF;

namespace standins::pdflib {

class ContentCache;

/// Asks for a password; returns false when the user gives up.
using PasswordPrompt = std::function<bool(std::string& password)>;

/// One document. Its objects live in its store; the source file stays open so that stream data
/// is read only when needed.
class Document {
 public:
  /// A new empty document of one version, with a catalog and an empty page tree.
  explicit Document(uint32_t serial);
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  /// Opens a file; raises kFileNotFound, kDamagedFile or kBadPassword.
  static std::unique_ptr<Document> Open(uint32_t serial, const std::string& path,
                                        const PasswordPrompt& prompt);

  /// Whether a file opens with a password (which may be empty).
  static bool OpensWithPassword(const std::string& path, const std::string& password);

  uint32_t Serial() const { return serial_; }
  ObjectStore& Objects() { return objects_; }
  const ObjectStore& Objects() const { return objects_; }
  NodeId Trailer() const { return trailer_; }
  NodeId Catalog() const;
  /// The root of the page tree, which holds every page as a direct kid.
  NodeId PagesRoot() const;

  /// The file the document was opened from or last saved to; empty for a new document.
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

  /// The version, e.g. {1, 7}.
  int32_t MajorVersion() const { return major_; }
  int32_t MinorVersion() const { return minor_; }
  void SetVersion(int32_t major, int32_t minor);

  /// The live page contents of this document.
  ContentCache& Contents() { return *contents_; }
  /// The embedded fonts that came with pages inserted from another document; the save cuts
  /// each down to the glyphs this document shows.
  std::set<NodeId>& InsertedFonts() { return insertedFonts_; }

 private:
  Document(uint32_t serial, std::unique_ptr<QPDF> source);
  void ImportSource();
  void FlattenPageTree(const std::vector<NodeId>& pages);
  void MakeEmptyCatalog();

  uint32_t serial_;
  ObjectStore objects_;
  std::unique_ptr<QPDF> source_;
  NodeId trailer_ = kNullNode;
  std::string path_;
  int32_t major_ = 1;
  int32_t minor_ = 7;
  std::unique_ptr<ContentCache> contents_;
  std::set<NodeId> insertedFonts_;
};

}  // namespace standins::pdflib
