// The engine route in this process as the command line drives it: the real add-in, Word,
// engine and PDF library, the module reached through its conversion export, and readers of the
// PDF that others wrote (poppler, qpdf, pikepdf).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/com/error_observer.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/support/engine_route/engine_route.h"

namespace tagged_route {

/// What a conversion asks for beyond the command line's defaults.
struct RouteOptions {
  bool dynamicView = true;
  bool noteLinks = true;
  bool tags = true;
  /// Looks at Word after the conversion, before it quits: Word's application object.
  std::function<void(const com::Dispatch& word)> afterConversion;
};

/// Installs the stand-ins and the module once per object, and converts .docx packages. A member
/// that a stand-in lacks or a slot the library does not bind fails the test.
class TaggedRoute {
 public:
  TaggedRoute() = default;
  ~TaggedRoute();
  TaggedRoute(const TaggedRoute&) = delete;
  TaggedRoute& operator=(const TaggedRoute&) = delete;

  /// Writes the package into the profile, converts it to Pdf() and returns the export's result.
  int32_t Convert(const std::string& docx, const RouteOptions& options = {});
  /// Converts a file where it lies; the PDF goes to Pdf().
  int32_t ConvertFile(const std::string& path, const RouteOptions& options = {});
  /// The Linux path of the last conversion's PDF.
  const std::string& Pdf() const { return pdf_; }
  /// The folder the conversions write into.
  const std::string& Folder() const { return profile_.Home(); }

 private:
  const win::ScopedUserProfile profile_;
  const com::ErrorRecorder errors_;
  const test_support::InstalledModule module_;
  std::string pdf_;
  int conversions_ = 0;
};

/// The output of a shell command (stderr joined) and its exit status.
struct CommandResult {
  int status = -1;
  std::string output;
};
CommandResult Run(const std::string& command);

/// The structure tree with each element's text, as poppler reads it.
std::string StructText(const std::string& pdf);
/// StructText without the attribute lines: each element's type with its own texts below it.
std::string ElementsAndTexts(const std::string& pdf);
/// Whether the system's Python has pikepdf.
bool HasPikepdf();
/// Runs a pikepdf script on a file, in which `pdf` is the opened document.
CommandResult Python(const std::string& pdf, const std::string& script);

/// A pikepdf script that runs `visitor`, which defines `visit(node)`, and then calls visit on each
/// structure element, depth first from the tree root.
std::string ForEachElement(const std::string& visitor);

/// The pages (1-based) that still show text in the marker font, one line.
std::string PagesWithMarkerRuns(const std::string& pdf);

/// The package with `from` replaced by `to` in one part, for what the builder cannot write.
std::string PatchPart(const std::string& docx, const std::string& part, const std::string& from,
                      const std::string& to);

}  // namespace tagged_route
