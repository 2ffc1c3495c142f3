// DocModel: file specifications, name trees, optional content and the transparency test; and
// KDXLibrary's one setting.
#include "platform/pdf/doc_model.h"
#include "platform/pdf/kdxl_library.h"
#include "platform/pdf/table_builder.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/host_streams.h"
#include "standins/pdflib/tables/host_texts.h"
#include "standins/pdflib/tables/library_tables.h"
#include "standins/pdflib/transparency/transparency_check.h"

namespace standins::pdflib {
namespace {

namespace model = pdf::DocModel;

/// Visibility policies of memberships by the tables' numbers.
constexpr std::array<const char*, 4> kPolicies = {"AnyOn", "AllOn", "AnyOff", "AllOff"};

template <typename Handle>
ResolvedObject DictionaryOf(Handle handle, const char* what) {
  const ResolvedObject object = FromLiveObject(pdf::Object(handle.Value()));
  RequireKind(object.document->Objects().KindOf(object.node) == Kind::kDictionary, what);
  return object;
}

template <typename Handle>
Handle HandleOf(const Document& document, NodeId node) {
  return Handle(ToObject(document, node).Value());
}

/// The path as a file specification writes it: relative to the base folder when it lies there.
std::string SpecificationPath(const std::string& path, const std::string& base) {
  const std::string folder = base.substr(0, base.find_last_of('/') + 1);
  if (!folder.empty() && path.rfind(folder, 0) == 0) return path.substr(folder.size());
  return path;
}

pdf::FileSpec NewFileSpec(pdf::Document d, pdf::FileSystem, pdf::HostPath path, pdf::HostPath base) {
  Document& document = FromDocument(d);
  ObjectStore& objects = document.Objects();
  const std::string written = SpecificationPath(NativePathOf(path), base.IsNone() ? "" : NativePathOf(base));
  const NodeId spec = objects.NewDictionary();
  objects.Put(spec, "Type", objects.NewName("Filespec"));
  objects.Put(spec, "F", objects.NewString(written));
  objects.Put(spec, "UF", objects.NewString(ToPdfTextString(win::Utf8ToUtf16(written))));
  return HandleOf<pdf::FileSpec>(document, spec);
}

/// The catalog's /Names dictionary, made when asked.
NodeId NamesDictionary(Document& document, bool create) {
  ObjectStore& objects = document.Objects();
  NodeId names = objects.Get(document.Catalog(), "Names");
  if (objects.KindOf(names) == Kind::kDictionary || !create) return names;
  names = objects.NewDictionary();
  objects.Put(document.Catalog(), "Names", names);
  return names;
}

pdf::NameTree GetNameTree(pdf::Document d, pdf::Atom name) {
  Document& document = FromDocument(d);
  const NodeId names = NamesDictionary(document, false);
  if (document.Objects().KindOf(names) != Kind::kDictionary) return pdf::NameTree();
  const NodeId tree = document.Objects().Get(names, FromAtom(name));
  return document.Objects().KindOf(tree) == Kind::kDictionary ? HandleOf<pdf::NameTree>(document, tree)
                                                              : pdf::NameTree();
}

pdf::NameTree CreateNameTree(pdf::Document d, pdf::Atom name) {
  if (const pdf::NameTree existing = GetNameTree(d, name); !existing.IsNone()) return existing;
  Document& document = FromDocument(d);
  ObjectStore& objects = document.Objects();
  const NodeId tree = objects.NewDictionary();
  objects.MakeIndirect(tree);
  objects.Put(tree, "Names", objects.NewArray());
  objects.Put(NamesDictionary(document, true), FromAtom(name), tree);
  return HandleOf<pdf::NameTree>(document, tree);
}

/// The /OCProperties of the catalog with its /OCGs list and default configuration.
NodeId ContentGroups(Document& document) {
  ObjectStore& objects = document.Objects();
  NodeId properties = objects.Get(document.Catalog(), "OCProperties");
  if (objects.KindOf(properties) != Kind::kDictionary) {
    properties = objects.NewDictionary();
    objects.Put(document.Catalog(), "OCProperties", properties);
  }
  if (objects.KindOf(objects.Get(properties, "OCGs")) != Kind::kArray)
    objects.Put(properties, "OCGs", objects.NewArray());
  if (objects.KindOf(objects.Get(properties, "D")) != Kind::kDictionary) {
    const NodeId configuration = objects.NewDictionary();
    objects.Put(configuration, "Order", objects.NewArray());
    objects.Put(properties, "D", configuration);
  }
  return properties;
}

pdf::ContentGroup NewContentGroup(pdf::Document d, pdf::HostText name) {
  Document& document = FromDocument(d);
  ObjectStore& objects = document.Objects();
  const NodeId group = objects.NewDictionary();
  objects.MakeIndirect(group);
  objects.Put(group, "Type", objects.NewName("OCG"));
  objects.Put(group, "Name", objects.NewString(ToPdfTextString(HostTextOf(name))));
  const NodeId properties = ContentGroups(document);
  objects.Append(objects.Get(properties, "OCGs"), group);
  const NodeId order = objects.Get(objects.Get(properties, "D"), "Order");
  if (objects.KindOf(order) == Kind::kArray) objects.Append(order, group);
  return HandleOf<pdf::ContentGroup>(document, group);
}

pdf::ContentMembership NewMembership(pdf::Document d, const pdf::ContentGroup* groups, int32_t policy) {
  Document& document = FromDocument(d);
  if (groups == nullptr) Raise(ErrorCode::kBadArgument, "membership: no groups");
  ObjectStore& objects = document.Objects();
  const NodeId members = objects.NewArray();
  for (const pdf::ContentGroup* group = groups; !group->IsNone(); ++group) {
    objects.Append(members, FromObjectIn(document, pdf::Object(group->Value())));
  }
  const NodeId membership = objects.NewDictionary();
  objects.MakeIndirect(membership);
  objects.Put(membership, "Type", objects.NewName("OCMD"));
  objects.Put(membership, "OCGs", members);
  const auto index = static_cast<size_t>(std::clamp(policy, 0, static_cast<int32_t>(kPolicies.size()) - 1));
  objects.Put(membership, "P", objects.NewName(kPolicies[index]));
  return HandleOf<pdf::ContentMembership>(document, membership);
}

/// The behaviour level that KDXLibrary's caller sets; kept for the process.
int32_t& BehaviourLevel() {
  static int32_t level = 0;
  return level;
}

void BindFiles(pdf::TableBuilder& tables) {
  tables.Bind(model::NewFileSpec, Guarded<&NewFileSpec>);
  tables.Bind(model::FileSpecDictionary, Guard([](pdf::FileSpec s) {
                const ResolvedObject spec = DictionaryOf(s, "file specification expected");
                return ToObject(*spec.document, spec.node);
              }));
  tables.Bind(model::NewFileAction, Guard([](pdf::Document d, pdf::Atom kind, pdf::FileSpec s) {
                Document& document = FromDocument(d);
                ObjectStore& objects = document.Objects();
                const NodeId action = objects.NewDictionary();
                objects.Put(action, "Type", objects.NewName("Action"));
                objects.Put(action, "S", objects.NewNameAtom(FromAtom(kind)));
                objects.Put(action, "F", FromObjectIn(document, pdf::Object(s.Value())));
                return HandleOf<pdf::Action>(document, action);
              }));
  tables.Bind(model::GetNameTree, Guarded<&GetNameTree>);
  tables.Bind(model::CreateNameTree, Guarded<&CreateNameTree>);
  tables.Bind(
      model::NameTreeIsValid, +[](pdf::NameTree tree) {
        try {
          return !tree.IsNone() && DictionaryOf(tree, "name tree").document != nullptr;
        } catch (const std::exception&) {
          return false;
        }
      });
}

void BindContentGroups(pdf::TableBuilder& tables) {
  tables.Bind(model::ContentGroupCount, Guard([](pdf::Document d) {
                Document& document = FromDocument(d);
                const NodeId properties = document.Objects().Get(document.Catalog(), "OCProperties");
                if (document.Objects().KindOf(properties) != Kind::kDictionary) return int32_t{0};
                const NodeId groups = document.Objects().Get(properties, "OCGs");
                return document.Objects().KindOf(groups) == Kind::kArray
                           ? static_cast<int32_t>(document.Objects().Length(groups))
                           : 0;
              }));
  tables.Bind(model::ContentGroupAt, Guard([](pdf::Document d, int32_t index) {
                Document& document = FromDocument(d);
                const NodeId groups = document.Objects().Get(ContentGroups(document), "OCGs");
                if (index < 0 || static_cast<size_t>(index) >= document.Objects().Length(groups))
                  Raise(ErrorCode::kBadIndex, "group");
                return HandleOf<pdf::ContentGroup>(document, document.Objects().Item(groups, index));
              }));
  tables.Bind(model::NewContentGroup, Guarded<&NewContentGroup>);
  tables.Bind(model::ContentGroupDictionary, Guard([](pdf::ContentGroup g) {
                const ResolvedObject group = DictionaryOf(g, "content group expected");
                return ToObject(*group.document, group.node);
              }));
  tables.Bind(model::ContentGroupNameInto, Guard([](pdf::ContentGroup g, pdf::HostText out) {
                const ResolvedObject group = DictionaryOf(g, "content group expected");
                const NodeId name = group.document->Objects().Get(group.node, "Name");
                HostTextOf(out) = group.document->Objects().KindOf(name) == Kind::kString
                                      ? FromPdfTextString(group.document->Objects().StringOf(name))
                                      : u"";
              }));
  tables.Bind(model::NewContentMembership, Guarded<&NewMembership>);
  tables.Bind(model::ContentMembershipDictionary, Guard([](pdf::ContentMembership m) {
                const ResolvedObject membership = DictionaryOf(m, "membership expected");
                return ToObject(*membership.document, membership.node);
              }));
}

}  // namespace

void BindDocumentParts(pdf::TableBuilder& tables) {
  BindFiles(tables);
  BindContentGroups(tables);
  tables.Bind(model::UsesTransparency, Guard([](pdf::Page p, int32_t) {
                const ResolvedPage page = FromPage(p);
                return PageUsesTransparency(page.document->Objects(), page.page);
              }));
  tables.Bind(
      pdf::KDXLibrary::SetBehaviourLevel, +[](int32_t level) { BehaviourLevel() = level; });
}

}  // namespace standins::pdflib
