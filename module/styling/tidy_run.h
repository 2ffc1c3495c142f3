// One libtidy document with the table step's options: parse, clean and read the tree back.
#pragma once

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>
#include <tinyxml2.h>

#include <string_view>

namespace vlmx {

/// A tidy document and its two buffers, freed on every way out. libtidy sets process-wide state
/// (its message language and lexer tables) when a document is created, so documents are created
/// and released on one thread only; parsing and cleaning may run on another.
class TidyRun {
 public:
  TidyRun();
  ~TidyRun();
  TidyRun(const TidyRun&) = delete;
  TidyRun& operator=(const TidyRun&) = delete;

  /// XHTML without a doctype or comments, warnings and notes left unreported. False when
  /// libtidy refuses an option.
  bool SetOptions();

  /// Parses the HTML that `source` gives; false when libtidy gives up.
  bool Parse(TidyInputSource& source);
  /// Parses the bytes of `html`; false when libtidy gives up.
  bool Parse(std::string_view html);

  /// Cleans the parsed tree; false when libtidy gives up.
  bool Clean();

  /// The cleaned tree in the XML document: copied when it reads back the same, else printed and
  /// parsed. The tree is freed before the printed text is parsed.
  bool ReadInto(tinyxml2::XMLDocument& xml);

  TidyDoc Document() const { return document_; }

 private:
  void ReleaseTree();

  TidyDoc document_;
  TidyBuffer output_{};
  TidyBuffer errors_{};
};

}  // namespace vlmx
