#include "tests/module/structmodel/fake_host.h"

#include <cstdlib>
#include <cstring>

#include "module/include/hft_table.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/host_error.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace fake {

namespace {

FakeHost* g_current = nullptr;

/// Atoms last for the process, as the library's do, across every fake of a test run.
std::vector<std::string>& Atoms() {
  static std::vector<std::string> atoms;
  return atoms;
}

FakeHost& F() { return FakeHost::Current(); }

void* HostCopy(const void* data, std::size_t size) {
  void* block = std::malloc(size);
  std::memcpy(block, data, size);
  ++F().liveBlocks;
  return block;
}

std::string Latin1(const std::u16string& text) { return std::string(text.begin(), text.end()); }

const std::u16string& RunText(pdf::ContentObject text, int32_t run) {
  const auto& runs = F().At(text.Value()).runs;
  if (run < 0 || run >= static_cast<int32_t>(runs.size())) pdf::RaiseHostError(pdf::error::kBadIndex, "run");
  return runs[static_cast<std::size_t>(run)];
}

std::u16string FromUtf8Ascii(const char* text) { return std::u16string(text, text + std::strlen(text)); }

Node::Kid KidOf(pdf::Element parent, int32_t index) {
  Node& node = F().At(parent.Value());
  if (index < 0 || index >= static_cast<int32_t>(node.kids.size()))
    pdf::RaiseHostError(pdf::error::kBadIndex, "kid");
  return node.kids[static_cast<std::size_t>(index)];
}

}  // namespace

FakeHost::FakeHost() {
  g_current = this;
  BindCore();
  BindStructure();
  BindContent();
  BindObjects();
  BindSupport();
  for (std::size_t i = 0; i < pdf::kTableCount; ++i) {
    const auto table = static_cast<pdf::Table>(i);
    vlmx::HostTables()[table] = pdf::TableEntry{tables.Get(table), 0x000D0000};
  }
}

FakeHost::~FakeHost() {
  vlmx::ClearHostHfts();
  g_current = nullptr;
}

FakeHost& FakeHost::Current() { return *g_current; }

pdf::Atom FakeHost::Atom(const std::string& name) {
  std::lock_guard lock(mutex_);
  auto& atoms = Atoms();
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    if (atoms[i] == name) return static_cast<pdf::Atom>(i);
  }
  atoms.push_back(name);
  return static_cast<pdf::Atom>(atoms.size() - 1);
}

std::string FakeHost::AtomName(pdf::Atom atom) {
  std::lock_guard lock(mutex_);
  const auto index = static_cast<std::size_t>(atom);
  return index < Atoms().size() ? Atoms()[index] : std::string();
}

Node& FakeHost::At(uint64_t handle) {
  std::lock_guard lock(mutex_);
  const auto found = nodes_.find(handle);
  if (found == nodes_.end()) pdf::RaiseHostError(pdf::error::kStaleHandle, "no such handle");
  return found->second;
}

uint64_t FakeHost::Add(Node node) {
  std::lock_guard lock(mutex_);
  nodes_.emplace(next_, std::move(node));
  return next_++;
}

pdf::Element FakeHost::NewElement(const std::string& type) {
  return pdf::Element(Add(Node{Node::Kind::Element, type.empty() ? pdf::kInvalidAtom : Atom(type)}));
}

void FakeHost::AddKid(pdf::Element parent, pdf::Element kid) {
  At(parent.Value()).kids.push_back({Atom("StructElem"), kid.Value()});
}

void FakeHost::AddMarkedContent(pdf::Element parent, pdf::ContentObject container) {
  At(parent.Value()).kids.push_back({Atom("MC"), container.Value()});
}

void FakeHost::AddObjectReference(pdf::Element parent, pdf::Object object) {
  At(parent.Value()).kids.push_back({Atom("OBJR"), object.Value()});
}

pdf::ContentObject FakeHost::NewContainer(pdf::FixedRect box) {
  Node container{Node::Kind::ContentObject};
  container.contentKind = pdf::ContentKind::Container;
  container.box = box;
  container.content = Add(Node{Node::Kind::ContentObject});
  return pdf::ContentObject(Add(std::move(container)));
}

pdf::ContentObject FakeHost::NewText(std::vector<std::u16string> runs) {
  Node text{Node::Kind::ContentObject};
  text.contentKind = pdf::ContentKind::Text;
  text.runs = std::move(runs);
  return pdf::ContentObject(Add(std::move(text)));
}

pdf::ContentObject FakeHost::NewObject(pdf::ContentKind kind) {
  Node object{Node::Kind::ContentObject};
  object.contentKind = kind;
  return pdf::ContentObject(Add(std::move(object)));
}

void FakeHost::Fill(pdf::ContentObject container, pdf::ContentObject object) {
  At(At(container.Value()).content).objects.push_back(object.Value());
}

pdf::Object FakeHost::NewDictionary() { return pdf::Object(Add(Node{Node::Kind::Dictionary})); }

pdf::Object FakeHost::NewName(const std::string& name) {
  return pdf::Object(Add(Node{Node::Kind::Name, Atom(name)}));
}

pdf::Object FakeHost::NewNumber() { return pdf::Object(Add(Node{Node::Kind::Number})); }

void FakeHost::Put(pdf::Object dictionary, const std::string& key, pdf::Object value) {
  At(dictionary.Value()).entries[Atom(key)] = value.Value();
}

pdf::Object FakeHost::Get(pdf::Object dictionary, const std::string& key) {
  const auto& entries = At(dictionary.Value()).entries;
  const auto found = entries.find(Atom(key));
  return found == entries.end() ? pdf::Object() : pdf::Object(found->second);
}

void FakeHost::BindCore() {
  using namespace pdf::CoreHFT;
  tables.Bind(RaiseError, [](pdf::ErrorCode code) { pdf::RaiseHostError(code, "raised"); });
  tables.Bind(PushExceptionFrame, &pdf::PushErrorFrame);
  tables.Bind(PopExceptionFrame, &pdf::PopErrorFrame);
  tables.Bind(LastErrorCode, &pdf::LastRaisedErrorCode);
  tables.Bind(AtomFromString, [](const char* name) { return F().Atom(name); });
  tables.Bind(AtomText, [](pdf::Atom atom) -> const char* {
    static thread_local std::string text;
    text = F().AtomName(atom);
    return text.empty() ? nullptr : text.c_str();
  });
}

void FakeHost::BindStructure() {
  tables.Bind(pdf::StructRead::Type, [](pdf::Element e) { return F().At(e.Value()).type; });
  tables.Bind(pdf::StructRead::KidCount,
              [](pdf::Element e) { return static_cast<int32_t>(F().At(e.Value()).kids.size()); });
  tables.Bind(pdf::StructRead::KidAt,
              [](pdf::Element parent, int32_t index, pdf::Element* kid, pdf::ContentObject* content, void*) {
                const Node::Kid found = KidOf(parent, index);
                if (found.kind == F().Atom("StructElem")) {
                  *kid = pdf::Element(found.target);
                } else {
                  *content = pdf::ContentObject(found.target);
                }
                return found.kind;
              });
  tables.Bind(pdf::StructRead::ContainerOfKid, [](pdf::ContentObject kid) { return kid; });
  tables.Bind(pdf::StructRead::ReferencedObject,
              [](pdf::ContentObject kid) { return pdf::Object(kid.Value()); });
  tables.Bind(pdf::StructWrite::CreateElement, [](pdf::Document, pdf::Element* out, pdf::Atom type, int32_t) {
    *out = pdf::Element(F().Add(Node{Node::Kind::Element, type}));
  });
  tables.Bind(pdf::StructWrite::SetType,
              [](pdf::Element e, pdf::Atom type) { F().At(e.Value()).type = type; });
  tables.Bind(pdf::FTDocCreationPrivate::CreateElement,
              [](pdf::Document, pdf::Element* out, pdf::Atom type, int32_t) {
                *out = pdf::Element(F().Add(Node{Node::Kind::Element, type}));
              });
}

void FakeHost::BindContent() {
  using namespace pdf::PageEditRead;
  tables.Bind(ObjectCount,
              [](pdf::Content c) { return static_cast<int32_t>(F().At(c.Value()).objects.size()); });
  tables.Bind(ObjectAt, [](pdf::Content c, int32_t i) {
    const auto& objects = F().At(c.Value()).objects;
    if (i < 0 || i >= static_cast<int32_t>(objects.size()))
      pdf::RaiseHostError(pdf::error::kBadIndex, "object");
    return pdf::ContentObject(objects[static_cast<std::size_t>(i)]);
  });
  tables.Bind(BoundingBox, [](pdf::ContentObject o, pdf::FixedRect* box) { *box = F().At(o.Value()).box; });
  tables.Bind(Kind, [](pdf::ContentObject o) { return F().At(o.Value()).contentKind; });
  tables.Bind(ContainerContent, [](pdf::ContentObject o) { return pdf::Content(F().At(o.Value()).content); });
  tables.Bind(RunCount,
              [](pdf::ContentObject o) { return static_cast<int32_t>(F().At(o.Value()).runs.size()); });
  tables.Bind(RunFont, [](pdf::ContentObject, int32_t, int32_t) { return pdf::ContentFont(1); });
  tables.Bind(FontObject, [](pdf::ContentFont, pdf::Object* out) {
    *out = pdf::Object(2);
    return true;
  });
  tables.Bind(RunByteCount, [](pdf::ContentObject o, int32_t, int32_t run) {
    return static_cast<int32_t>(RunText(o, run).size());
  });
  tables.Bind(RunBytes, [](pdf::ContentObject o, int32_t, int32_t run, char* buffer) {
    const std::string bytes = Latin1(RunText(o, run));
    std::memcpy(buffer, bytes.data(), bytes.size());
  });
  tables.Bind(RunAt, [](pdf::ContentObject o, int32_t run) {
    Node text{Node::Kind::HostText};
    text.text = RunText(o, run);
    return pdf::TextRun(F().Add(std::move(text)));
  });
  tables.Bind(pdf::PageEditWrite::AddRun, [](pdf::ContentObject o, int32_t, pdf::TextRun run) {
    F().At(o.Value()).runs.push_back(F().At(run.Value()).text);
  });
  tables.Bind(pdf::DocModel::DocFontOf, [](pdf::Object) { return pdf::DocFont(3); });
  tables.Bind(pdf::DocModel::DecodeText,
              [](pdf::DocFont, const char* bytes, int32_t n, char* out, int32_t size) {
                std::string unicode = F().translationHasMark ? std::string("\xFE\xFF") : std::string();
                for (int32_t i = 0; i < n; ++i) {
                  for (int32_t unit = 0; unit < F().unitsPerByte; ++unit) unicode += {'\0', bytes[i]};
                }
                if (out != nullptr)
                  std::memcpy(out, unicode.data(), std::min<std::size_t>(unicode.size(), size));
                return static_cast<int32_t>(unicode.size());
              });
}

void FakeHost::BindObjects() {
  using namespace pdf::PdfObj;
  tables.Bind(Equal, [](pdf::Object a, pdf::Object b) { return a == b; });
  tables.Bind(Null, [] { return pdf::Object(); });
  tables.Bind(Type, [](pdf::Object o) {
    if (o.IsNone()) return pdf::ObjectType::Null;
    switch (F().At(o.Value()).kind) {
      case Node::Kind::Element:
      case Node::Kind::Dictionary:
        return pdf::ObjectType::Dictionary;
      case Node::Kind::Name:
        return pdf::ObjectType::Name;
      case Node::Kind::String:
        return pdf::ObjectType::String;
      default:
        return pdf::ObjectType::Integer;
    }
  });
  tables.Bind(pdf::PdfObj::NewName, [](pdf::ObjDocument, bool, pdf::Atom atom) {
    return pdf::Object(F().Add(Node{Node::Kind::Name, atom}));
  });
  tables.Bind(NewString, [](pdf::ObjDocument, bool, const char* bytes, int32_t count) {
    Node string{Node::Kind::String};
    string.bytes.assign(bytes, static_cast<std::size_t>(count));
    return pdf::Object(F().Add(std::move(string)));
  });
  tables.Bind(NameAtom, [](pdf::Object o) { return F().At(o.Value()).type; });
  tables.Bind(DictGet, [](pdf::Object d, pdf::Atom key) {
    const auto& entries = F().At(d.Value()).entries;
    const auto found = entries.find(key);
    return found == entries.end() ? pdf::Object() : pdf::Object(found->second);
  });
  tables.Bind(DictPut, [](pdf::Object d, pdf::Atom key, pdf::Object value) {
    F().At(d.Value()).entries[key] = value.Value();
  });
  tables.Bind(NameBytes, [](pdf::Object o, int32_t*) {
    const std::string name = F().AtomName(F().At(o.Value()).type);
    return static_cast<char*>(HostCopy(name.c_str(), name.size() + 1));
  });
  tables.Bind(pdf::DocModel::AnnotationFromDictionary,
              [](pdf::Object o) { return pdf::Annotation(o.Value()); });
  tables.Bind(pdf::DocModel::AnnotationIsValid, [](pdf::Annotation a) {
    F().At(a.Value());
    return true;
  });
}

void FakeHost::BindSupport() {
  using namespace pdf::PendSupport;
  tables.Bind(Free, [](void* block) {
    --F().liveBlocks;
    std::free(block);
  });
  tables.Bind(DefaultFileSystem, [] { return pdf::FileSystem(1); });
  tables.Bind(PathFromString, [](pdf::FileSystem, pdf::Atom kind, const char16_t* path, pdf::HostPath) {
    if (F().AtomName(kind) != "WinUnicodePath") pdf::RaiseHostError(pdf::error::kBadArgument, "path kind");
    Node node{Node::Kind::HostPath};
    node.text = path;
    return pdf::HostPath(F().Add(std::move(node)));
  });
  tables.Bind(pdf::BaseExtra::NewTextFrom, [](const void* data, int32_t format) {
    if (format != pdf::kTextUtf8) pdf::RaiseHostError(pdf::error::kUnsupported, "format");
    Node node{Node::Kind::HostText};
    node.text = FromUtf8Ascii(static_cast<const char*>(data));
    ++F().liveBlocks;
    return pdf::HostText(F().Add(std::move(node)));
  });
  tables.Bind(pdf::BaseExtra::Destroy, [](pdf::HostText text) {
    F().At(text.Value());
    --F().liveBlocks;
  });
  tables.Bind(pdf::BaseExtra::CopyAs, [](pdf::HostText text, int16_t) -> void* {
    const std::u16string& units = F().At(text.Value()).text;
    return HostCopy(units.c_str(), (units.size() + 1) * sizeof(char16_t));
  });
}

}  // namespace fake
