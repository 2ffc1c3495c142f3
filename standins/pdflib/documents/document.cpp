/*
 * Builds a document either empty or from a file that qpdf parses, and gives both the same shape: a
 * catalog under the trailer's Root and a page tree one level deep. Opening runs from
 * ParseWithPasswords, which yields a parsed source, through ImportSource, which brings pages and
 * trailer into the object store, to FlattenPageTree. Exceptions from parsing and importing become
 * HostError on the way, while those of the password prompt pass through untouched.
 */
#include "standins/pdflib/documents/document.h"

#include "standins/pdflib/documents/qpdf_headers.h"

#include <charconv>
#include <filesystem>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/qpdf_import.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

std::unique_ptr<QPDF> NewParser() {
  auto parser = std::make_unique<QPDF>();
  parser->setSuppressWarnings(true);
  // Lets qpdf rebuild a damaged cross-reference table by scanning the file instead of giving up.
  parser->setAttemptRecovery(true);
  return parser;
}

/// How one attempt to parse a file ended.
struct ParseOutcome {
  bool parsed = false;
  bool needsPassword = false;
  // Read only when both flags are false, as is `message`.
  ErrorCode code = ErrorCode::kDamagedFile;
  std::string message;
};

ParseOutcome TryParse(QPDF& parser, const std::string& path, const std::string& password) {
  try {
    parser.processFile(path.c_str(), password.c_str());
    return {true};
  } catch (const QPDFExc& failure) {
    // Not yet an error: the caller may still ask for another password.
    if (failure.getErrorCode() == qpdf_e_password) return {false, true};
    const ErrorCode code =
        failure.getErrorCode() == qpdf_e_system ? ErrorCode::kFileNotFound : ErrorCode::kDamagedFile;
    return {false, false, code, failure.what()};
  } catch (const std::exception& failure) {
    return {false, false, ErrorCode::kDamagedFile, failure.what()};
  }
}

/// Parses the file, asking for passwords until one fits or the prompt gives up. The prompt runs
/// outside any handler, since the caller's callback behind it may throw its own exceptions.
std::unique_ptr<QPDF> ParseWithPasswords(const std::string& path, const PasswordPrompt& prompt) {
  std::error_code ignored;
  // With an error code this overload does not throw; a missing path or a directory simply gives
  // false and ends here.
  if (!std::filesystem::is_regular_file(path, ignored)) Raise(ErrorCode::kFileNotFound, "open: " + path);
  // The empty password is tried first, so the prompt is not called for a plain file or one whose
  // user password is empty.
  std::string password;
  for (;;) {
    // A fresh parser for each try, so that nothing of a failed one carries over.
    auto parser = NewParser();
    const ParseOutcome outcome = TryParse(*parser, path, password);
    if (outcome.parsed) return parser;
    if (!outcome.needsPassword) Raise(outcome.code, "open: " + outcome.message);
    // The prompt replaces `password` for the next round; having no prompt counts as giving up.
    if (!prompt || !prompt(password)) Raise(ErrorCode::kBadPassword, "open: " + path);
  }
}

// from_chars leaves its target alone when it finds no number, so the defaults fill the gaps: "1.7"
// gives {1, 7}, "2" gives {2, 4} and an empty text {1, 4}.
std::pair<int32_t, int32_t> ParseVersion(const std::string& text) {
  int32_t major = 1;
  int32_t minor = 4;
  const auto dot = text.find('.');
  std::from_chars(text.data(), text.data() + (dot == std::string::npos ? text.size() : dot), major);
  if (dot != std::string::npos) std::from_chars(text.data() + dot + 1, text.data() + text.size(), minor);
  return {major, minor};
}

}  // namespace

// False also for a missing or damaged file, not just for a wrong password.
bool Document::OpensWithPassword(const std::string& path, const std::string& password) {
  auto parser = NewParser();
  try {
    parser->processFile(path.c_str(), password.c_str());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Document::Document(uint32_t serial) : serial_(serial), contents_(std::make_unique<ContentCache>(*this)) {
  // Must come before MakeEmptyCatalog, which hangs the catalog on the trailer.
  trailer_ = objects_.NewDictionary();
  MakeEmptyCatalog();
}

// Leaves trailer_ null until ImportSource has run, so the document is not usable before that.
Document::Document(uint32_t serial, std::unique_ptr<QPDF> source)
    : serial_(serial), source_(std::move(source)), contents_(std::make_unique<ContentCache>(*this)) {}

// Defined here, where QPDF and ContentCache are complete types, as their unique_ptr members
// require.
Document::~Document() = default;

std::unique_ptr<Document> Document::Open(uint32_t serial, const std::string& path,
                                         const PasswordPrompt& prompt) {
  std::unique_ptr<Document> document(new Document(serial, ParseWithPasswords(path, prompt)));
  std::string failure;
  try {
    document->ImportSource();
  } catch (const HostError&) {
    throw;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) Raise(ErrorCode::kDamagedFile, "open: " + failure);
  document->path_ = path;
  return document;
}

void Document::ImportSource() {
  std::tie(major_, minor_) = ParseVersion(source_->getPDFVersion());
  QPDFPageDocumentHelper helper(*source_);
  // Pages may inherit their resources, boxes and rotation from nodes that FlattenPageTree drops,
  // so these are copied onto each page first.
  helper.pushInheritedAttributesToPage();
  QpdfImport import(objects_);
  std::vector<NodeId> pages;
  for (auto& page : helper.getAllPages()) pages.push_back(import.Import(page.getObjectHandle()));
  trailer_ = import.Import(source_->getTrailer().shallowCopy());
  // Checked before FlattenPageTree, which writes into the catalog.
  if (objects_.KindOf(Catalog()) != Kind::kDictionary) Raise(ErrorCode::kDamagedFile, "open: no catalog");
  FlattenPageTree(pages);
}

void Document::MakeEmptyCatalog() {
  const NodeId catalog = objects_.NewDictionary();
  objects_.MakeIndirect(catalog);
  objects_.Put(catalog, "Type", objects_.NewName("Catalog"));
  objects_.Put(trailer_, "Root", catalog);
  FlattenPageTree({});
}

// Makes a new root and points the catalog's Pages at it, whatever tree was there. Each page's
// Parent is set to match, so Kids, Count and Parent agree; no pages give an empty Kids and a Count
// of 0.
void Document::FlattenPageTree(const std::vector<NodeId>& pages) {
  const NodeId root = objects_.NewDictionary();
  objects_.MakeIndirect(root);
  objects_.Put(root, "Type", objects_.NewName("Pages"));
  const NodeId kids = objects_.NewArray(pages.size());
  for (NodeId page : pages) {
    objects_.Append(kids, page);
    objects_.Put(page, "Parent", root);
  }
  objects_.Put(root, "Kids", kids);
  objects_.Put(root, "Count", objects_.NewInteger(static_cast<int64_t>(pages.size())));
  objects_.Put(Catalog(), "Pages", root);
}

NodeId Document::Catalog() const { return objects_.Get(trailer_, "Root"); }

NodeId Document::PagesRoot() const { return objects_.Get(Catalog(), "Pages"); }

void Document::SetVersion(int32_t major, int32_t minor) {
  // Takes 1.0 through 2.9; a refused version leaves the present one unchanged.
  if (major < 1 || major > 2 || minor < 0 || minor > 9) Raise(ErrorCode::kBadArgument, "set version");
  major_ = major;
  minor_ = minor;
}

}  // namespace standins::pdflib
