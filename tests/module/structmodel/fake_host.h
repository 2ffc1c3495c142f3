// A small host library for the structure-model tests: an in-memory structure tree and page
// content behind the few slots that the structure model calls. It is installed as the module's
// tables for its lifetime.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/table_builder.h"

namespace fake {

/// One node of the model: an element, a PdfObj object or a content object.
struct Node {
  enum class Kind { Element, Dictionary, Name, Number, String, ContentObject, HostText, HostPath } kind;
  pdf::Atom type = pdf::kInvalidAtom;     // element type, or the atom of a name
  std::map<pdf::Atom, uint64_t> entries;  // dictionary entries (elements have them too)
  struct Kid {
    pdf::Atom kind;
    uint64_t target;
  };
  std::vector<Kid> kids;  // element kids
  pdf::ContentKind contentKind = pdf::ContentKind::Content;
  std::vector<uint64_t> objects;  // objects of a content
  uint64_t content = 0;           // the content of a container
  pdf::FixedRect box;
  std::vector<std::u16string> runs;  // text runs
  std::string bytes;                 // string bytes
  std::u16string text;               // host text and path text
};

class FakeHost {
 public:
  FakeHost();
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  /// The fake now installed.
  static FakeHost& Current();

  pdf::Atom Atom(const std::string& name);
  std::string AtomName(pdf::Atom atom);

  pdf::Element NewElement(const std::string& type);
  void AddKid(pdf::Element parent, pdf::Element kid);
  void AddMarkedContent(pdf::Element parent, pdf::ContentObject container);
  void AddObjectReference(pdf::Element parent, pdf::Object object);

  /// A container with an empty content.
  pdf::ContentObject NewContainer(pdf::FixedRect box = {});
  /// A text object with runs, each run's bytes the Latin-1 form of its text.
  pdf::ContentObject NewText(std::vector<std::u16string> runs);
  pdf::ContentObject NewObject(pdf::ContentKind kind);
  /// Puts an object into a container's content.
  void Fill(pdf::ContentObject container, pdf::ContentObject object);

  pdf::Object NewDictionary();
  pdf::Object NewName(const std::string& name);
  pdf::Object NewNumber();
  void Put(pdf::Object dictionary, const std::string& key, pdf::Object value);
  pdf::Object Get(pdf::Object dictionary, const std::string& key);

  Node& At(uint64_t handle);
  uint64_t Add(Node node);

  /// Whether the translation of text bytes starts with FE FF.
  bool translationHasMark = true;
  /// How many UTF-16 units the translation gives each text byte (a ligature gives several).
  int32_t unitsPerByte = 1;
  /// Blocks that the host handed out and that were not freed yet.
  int liveBlocks = 0;

  pdf::TableBuilder tables;

 private:
  void BindCore();
  void BindStructure();
  void BindContent();
  void BindObjects();
  void BindSupport();

  std::recursive_mutex mutex_;
  std::map<uint64_t, Node> nodes_;
  uint64_t next_ = 1;
};

}  // namespace fake
