#include "module/workflow/drop_replaced_images.h"

#include <cstdint>
#include <set>
#include <vector>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/workflow/dictionary_copy.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {
namespace {

using DrawnXObjects = std::set<uint64_t>;

bool IsType(pdf::Object object, pdf::ObjectType type) { return CallHost(pdf::PdfObj::Type, object) == type; }

/// Adds the XObjects that a content draws, inside its containers and forms too.
void CollectDrawn(pdf::Content content, DrawnXObjects& drawn) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, i);
    const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
    if (kind == pdf::ContentKind::Container) {
      CollectDrawn(CallHost(pdf::PageEditRead::ContainerContent, object), drawn);
    } else if (kind == pdf::ContentKind::Image) {
      drawn.insert(CallHost(pdf::PageEditRead::XObjectOf, object).Value());
    } else if (kind == pdf::ContentKind::Form) {
      // A form seen before is not walked again: a form may draw itself.
      if (drawn.insert(CallHost(pdf::PageEditRead::XObjectOf, object).Value()).second)
        CollectDrawn(CallHost(pdf::PageEditRead::FormContent, object), drawn);
    }
  }
}

/// An image with a soft mask, or with its alpha in its data.
bool IsMaskedImage(pdf::Object xobject) {
  if (!IsType(xobject, pdf::ObjectType::Stream)) return false;
  const pdf::Object dict = CallHost(pdf::PdfObj::StreamDictionary, xobject);
  const pdf::Object subtype = CallHost(pdf::PdfObj::DictGetByKey, dict, "Subtype");
  if (!IsType(subtype, pdf::ObjectType::Name) ||
      CallHost(pdf::PdfObj::NameAtom, subtype) != MakeAtom("Image"))
    return false;
  const pdf::Object mask = CallHost(pdf::PdfObj::DictGetByKey, dict, "SMask");
  if (!mask.IsNone() && !IsType(mask, pdf::ObjectType::Null)) return true;
  const pdf::Object inData = CallHost(pdf::PdfObj::DictGetByKey, dict, "SMaskInData");
  return IsType(inData, pdf::ObjectType::Integer) && CallHost(pdf::PdfObj::IntegerValue, inData) != 0;
}

std::vector<pdf::Atom> UndrawnMaskedImages(pdf::Object xobjects, const DrawnXObjects& drawn) {
  std::vector<pdf::Atom> names;
  const int32_t count = CallHost(pdf::PdfObj::DictKeyCount, xobjects);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::Atom key = CallHost(pdf::PdfObj::DictKeyAt, xobjects, i);
    const pdf::Object xobject = CallHost(pdf::PdfObj::DictGet, xobjects, key);
    if (IsMaskedImage(xobject) && drawn.count(xobject.Value()) == 0) names.push_back(key);
  }
  return names;
}

}  // namespace

void DropUndrawnMaskedImages(pdf::Object pageDictionary, pdf::Content content) {
  const pdf::Object resources = CallHost(pdf::PdfObj::DictGetByKey, pageDictionary, "Resources");
  if (!IsType(resources, pdf::ObjectType::Dictionary)) return;
  const pdf::Object xobjects = CallHost(pdf::PdfObj::DictGetByKey, resources, "XObject");
  if (!IsType(xobjects, pdf::ObjectType::Dictionary)) return;
  DrawnXObjects drawn;
  CollectDrawn(content, drawn);
  const std::vector<pdf::Atom> undrawn = UndrawnMaskedImages(xobjects, drawn);
  if (undrawn.empty()) return;
  const pdf::Object ownResources = CopyOfDictionary(resources);
  const pdf::Object ownXObjects = CopyOfDictionary(xobjects);
  for (const pdf::Atom name : undrawn) CallHost(pdf::PdfObj::DictRemove, ownXObjects, name);
  CallHost(pdf::PdfObj::DictPutByKey, ownResources, "XObject", ownXObjects);
  CallHost(pdf::PdfObj::DictPutByKey, pageDictionary, "Resources", ownResources);
}

}  // namespace vlmx
