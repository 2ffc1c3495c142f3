/*
 * Goes through a document page by page and hands the pages that use transparency to a walk that
 * puts images in the place of their transparent objects. One context carries the settings, the
 * blending space and the current scratch page from step to step. For such a page a scratch page is
 * appended to the document, given the page's boxes, group and resources, and read for the blending
 * space before the walk starts. Only a changed page is written back and stripped of its groups and
 * transparent states. The scratch page lives until the next one is made or the pass ends.
 */
#include "module/workflow/flatten_page_transparency.h"

#include <string>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/workflow/dictionary_copy.h"
#include "module/workflow/drop_replaced_images.h"
#include "module/workflow/flatten_content.h"
#include "module/workflow/flatten_context.h"
#include "module/workflow/has_transparency.h"
#include "module/workflow/remove_covered_images.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_color.h"

namespace vlmx {
namespace {

// MediaBox is not listed because the scratch page is created with it.
constexpr const char* kCopiedBoxes[] = {"ArtBox", "BleedBox", "CropBox", "TrimBox"};

bool IsType(pdf::Object object, pdf::ObjectType type) { return CallHost(pdf::PdfObj::Type, object) == type; }

void DeleteScratchPage(FlattenContext& context) {
  // The index doubles as the sign that a scratch page exists, so a repeated call does nothing. It
  // is reset only after both host calls, so if one of them throws, the page still counts as
  // present and the deletion can be tried again.
  if (context.scratchIndex < 0) return;
  CallHost(pdf::DocModel::ReleasePage, context.scratchPage);
  CallHost(pdf::DocModel::DeletePages, context.document, context.scratchIndex, context.scratchIndex);
  context.scratchPage = {};
  context.scratchIndex = -1;
}

/// The page's resources for the scratch page, down to the category dictionaries, so that the
/// names the scratch page's writer adds stay off the page.
pdf::Object CopyOfResources(pdf::Object resources) {
  const pdf::Object copy = CopyOfDictionary(resources);
  const int32_t count = CallHost(pdf::PdfObj::DictKeyCount, copy);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::Atom key = CallHost(pdf::PdfObj::DictKeyAt, copy, i);
    const pdf::Object category = CallHost(pdf::PdfObj::DictGet, copy, key);
    // Entries that are no dictionary, such as a ProcSet array, stay shared with the page. The copy
    // goes under a key that is already there, so the key count read above stays right.
    if (IsType(category, pdf::ObjectType::Dictionary))
      CallHost(pdf::PdfObj::DictPut, copy, key, CopyOfDictionary(category));
  }
  return copy;
}

void CopyPageEntries(pdf::Page page, pdf::Page scratch) {
  const pdf::Object from = CallHost(pdf::DocModel::PageDictionary, page);
  const pdf::Object to = CallHost(pdf::DocModel::PageDictionary, scratch);
  for (const char* key : kCopiedBoxes) {
    if (CallHost(pdf::PdfObj::DictHas, from, MakeAtom(key)))
      CallHost(pdf::PdfObj::DictPutByKey, to, key, CallHost(pdf::PdfObj::DictGetByKey, from, key));
  }
  CallHost(pdf::DocModel::SetRotation, scratch, CallHost(pdf::DocModel::Rotation, page));
  CallHost(pdf::PageEditContent::SetPageAttributes, scratch,
           CallHost(pdf::PageEditContent::PageAttributes, page));
  // FindBlendingSpace reads the group from the scratch page, so without this copy a page with its
  // own blending space would be treated as DeviceRGB.
  if (CallHost(pdf::PdfObj::DictHas, from, MakeAtom("Group")))
    CallHost(pdf::PdfObj::DictPutByKey, to, "Group", CallHost(pdf::PdfObj::DictGetByKey, from, "Group"));
  // The resources too: colour spaces, patterns and shadings are drawn by name, and the backdrop
  // rendered on the scratch page must find them.
  const pdf::Object resources = CallHost(pdf::PdfObj::DictGetByKey, from, "Resources");
  if (IsType(resources, pdf::ObjectType::Dictionary))
    CallHost(pdf::PdfObj::DictPutByKey, to, "Resources", CopyOfResources(resources));
}

void MakeScratchPage(FlattenContext& context, pdf::Page page) {
  // The old scratch page goes first, so that the page count below covers only the document's own
  // pages. With 5 pages, last is 4, the new page goes in after index 4 and gets index 5.
  DeleteScratchPage(context);
  pdf::FixedRect media;
  CallHost(pdf::DocModel::MediaBox, page, &media);
  const int32_t last = CallHost(pdf::DocModel::PageCount, context.document) - 1;
  context.scratchPage = CallHost(pdf::DocModel::NewPage, context.document, last, &media);
  context.scratchIndex = last + 1;
  CopyPageEntries(page, context.scratchPage);
}

int32_t ComponentsOfFamily(pdf::Object space) {
  // A bare name is its own family; an array holds the family name in element 0. For ICCBased the
  // count comes from the N entry of the profile stream, so an N of 4 gives 4. Families not tested
  // for, DeviceRGB and Lab among them, give 3.
  pdf::Object family = space;
  if (IsType(space, pdf::ObjectType::Array)) family = CallHost(pdf::PdfObj::ArrayGet, space, 0);
  const std::string name = AtomText(CallHost(pdf::PdfObj::NameAtom, family));
  if (name == "DeviceGray" || name == "CalGray" || name == "G") return 1;
  if (name == "DeviceCMYK" || name == "CMYK") return 4;
  if (name == "ICCBased") {
    const pdf::Object stream = CallHost(pdf::PdfObj::ArrayGet, space, 1);
    const pdf::Object n =
        CallHost(pdf::PdfObj::DictGetByKey, CallHost(pdf::PdfObj::StreamDictionary, stream), "N");
    return CallHost(pdf::PdfObj::IntegerValue, n);
  }
  return 3;
}

bool IsFamily(pdf::Object space, const char* family) {
  // A space given as a bare name is answered with false, which lets callers read element 1 of the
  // array after a true.
  if (!IsType(space, pdf::ObjectType::Array)) return false;
  return CallHost(pdf::PdfObj::NameAtom, CallHost(pdf::PdfObj::ArrayGet, space, 0)) == MakeAtom(family);
}

void ReadBlendingProfile(FlattenContext& context, pdf::Object space) {
  const pdf::Object stream = CallHost(pdf::PdfObj::ArrayGet, space, 1);
  // The call without a buffer yields the size, and the second call fills a buffer of that size.
  // The profile made from it is held by the context until FlattenPage releases it.
  const int64_t size = CallHost(pdf::PdfObj::StreamData, stream, nullptr, 0);
  std::string bytes(static_cast<size_t>(size), '\0');
  CallHost(pdf::PdfObj::StreamData, stream, bytes.data(), size);
  context.blendingProfile = CallHost(pdf::PendColorHFT::NewProfile, bytes.data(), size);
}

/// Sets the blending space from the scratch page's group; false when the group is unusable.
bool FindBlendingSpace(FlattenContext& context) {
  const pdf::Object page = CallHost(pdf::DocModel::PageDictionary, context.scratchPage);
  if (!IsType(page, pdf::ObjectType::Dictionary)) return false;
  const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, context.document);
  // Without a group there is no CS to read, so DeviceRGB with three components is taken and no
  // profile is loaded.
  if (!CallHost(pdf::PdfObj::DictHas, page, MakeAtom("Group"))) {
    context.blendingSpace = CallHost(pdf::PdfObj::NewName, objects, false, MakeAtom("DeviceRGB"));
    context.blendingComponents = 3;
    return true;
  }
  const pdf::Object group = CallHost(pdf::PdfObj::DictGetByKey, page, "Group");
  // A group without CS gives no blending space. FlattenPage then keeps its result of -1, and the
  // pass stops at this page.
  if (!IsType(group, pdf::ObjectType::Dictionary) || !CallHost(pdf::PdfObj::DictHas, group, MakeAtom("CS")))
    return false;
  pdf::Object space = CallHost(pdf::PdfObj::DictGetByKey, group, "CS");
  // Blending needs the colours themselves, not indexes into a table, so an Indexed space is
  // replaced by its base in element 1: [/Indexed /DeviceCMYK 255 table] becomes DeviceCMYK with 4
  // components.
  Swallow(ErrorKinds::Host, "FindBlendingSpace", [&] {
    HostFrame frame;
    if (IsFamily(space, "Indexed")) space = CallHost(pdf::PdfObj::ArrayGet, space, 1);
  });
  context.blendingSpace = space;
  context.blendingComponents = ComponentsOfFamily(space);
  if (IsFamily(space, "ICCBased")) ReadBlendingProfile(context, space);
  return true;
}

/// Drops the transparent extended graphics states of resources: once their objects are images
/// nothing draws with them, and a reader that checks resources would still find transparency.
void RemoveTransparentStates(pdf::Object resources) {
  const pdf::Object states = CallHost(pdf::PdfObj::DictGetByKey, resources, "ExtGState");
  if (!IsType(states, pdf::ObjectType::Dictionary)) return;
  // Counting down keeps the indexes still to be visited valid when an entry is removed.
  for (int32_t i = CallHost(pdf::PdfObj::DictKeyCount, states) - 1; i >= 0; --i) {
    const pdf::Atom key = CallHost(pdf::PdfObj::DictKeyAt, states, i);
    bool invisible = false;
    if (ExtGStateIsTransparent(CallHost(pdf::PdfObj::DictGet, states, key), invisible))
      CallHost(pdf::PdfObj::DictRemove, states, key);
  }
  // An emptied dictionary is removed as well, so no bare ExtGState entry stays in the resources.
  if (CallHost(pdf::PdfObj::DictKeyCount, states) == 0)
    CallHost(pdf::PdfObj::DictRemoveByKey, resources, "ExtGState");
}

/// Removes the transparency groups of a page or form and of the forms its resources hold.
void RemoveGroups(pdf::Object holder, FlattenContext& context) {
  // This comes before the early returns, so a holder without resources or XObjects loses its group
  // too.
  CallHost(pdf::PdfObj::DictRemoveByKey, holder, "Group");
  const pdf::Object resources = CallHost(pdf::PdfObj::DictGetByKey, holder, "Resources");
  if (!IsType(resources, pdf::ObjectType::Dictionary)) return;
  RemoveTransparentStates(resources);
  const pdf::Object xobjects = CallHost(pdf::PdfObj::DictGetByKey, resources, "XObject");
  if (!IsType(xobjects, pdf::ObjectType::Dictionary)) return;
  const int32_t count = CallHost(pdf::PdfObj::DictKeyCount, xobjects);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::Object xobject =
        CallHost(pdf::PdfObj::DictGet, xobjects, CallHost(pdf::PdfObj::DictKeyAt, xobjects, i));
    if (!IsType(xobject, pdf::ObjectType::Stream)) continue;
    const pdf::Object dict = CallHost(pdf::PdfObj::StreamDictionary, xobject);
    if (CallHost(pdf::PdfObj::DictGetByKey, dict, "Subtype").IsNone()) continue;
    if (CallHost(pdf::PdfObj::NameAtom, CallHost(pdf::PdfObj::DictGetByKey, dict, "Subtype")) !=
        MakeAtom("Form"))
      continue;
    // A form seen before is skipped, which ends the recursion for forms that reach themselves and
    // handles a form shared by several resources once. The entry stays in the set after the
    // recursion, so WalkPage must clear the set around the whole run.
    if (!context.visiting.insert(xobject.Value()).second) continue;
    RemoveGroups(dict, context);
  }
}

int32_t WalkPage(FlattenContext& context, pdf::Page page) {
  const pdf::Content content = CallHost(pdf::PageEditContent::Acquire, page, FlattenClientId(), 0);
  const pdf::Content scratch =
      CallHost(pdf::PageEditContent::Acquire, context.scratchPage, FlattenClientId(), 0);
  // The result stays -1 unless the walk returns, so a walk cut short by a host error counts as
  // failed and nothing is written back.
  int32_t result = -1;
  Swallow(ErrorKinds::Host, "FlattenContent", [&] {
    HostFrame frame;
    result = FlattenContent(context, content, scratch, WalkPlace{}, WalkMode::kProcess);
  });
  if (result == 1) {
    // This has to run before the write-back, since later changes to the acquired content would not
    // reach the page through it.
    Swallow(ErrorKinds::Host, "RemoveCoveredImages", [&] { RemoveCoveredImages(context); });
    CallHost(pdf::PageEditContent::WriteBack, page, FlattenClientId(), 0);
    Swallow(ErrorKinds::Host, "RemoveGroups", [&] {
      HostFrame frame;
      // Identities left over from the content walk would make RemoveGroups skip those forms, so
      // the set starts empty; it is emptied again for the next page.
      context.visiting.clear();
      RemoveGroups(CallHost(pdf::DocModel::PageDictionary, page), context);
      context.visiting.clear();
    });
  }
  // A page that failed may hold a half-replaced content: its resources stay as they are.
  if (result == 0 || result == 1) {
    // This runs for an unchanged page as well, and before the releases below because it still uses
    // the acquired content.
    Swallow(ErrorKinds::Host, "DropUndrawnMaskedImages", [&] {
      HostFrame frame;
      DropUndrawnMaskedImages(CallHost(pdf::DocModel::PageDictionary, page), content);
    });
  }
  CallHost(pdf::PageEditContent::Release, page, FlattenClientId(), 0);
  CallHost(pdf::PageEditContent::Release, context.scratchPage, FlattenClientId(), 0);
  return result;
}

int32_t FlattenPage(FlattenContext& context, pdf::Page page) {
  int32_t result = -1;
  Swallow(ErrorKinds::Host, "FlattenPage", [&] {
    HostFrame frame;
    // The records point into the contents of the page before, which have been released by now.
    context.replacements.clear();
    context.pageDictionary = CallHost(pdf::DocModel::PageDictionary, page);
    MakeScratchPage(context, page);
    if (FindBlendingSpace(context)) result = WalkPage(context, page);
  });
  // Only an ICCBased blending space leaves a profile here. The release stands outside the guarded
  // block so that it also happens after a failure, and the handle is cleared so that the next page
  // does not release it again.
  if (!context.blendingProfile.IsNone()) {
    TryHostStep("FlattenPage", [&] { CallHost(pdf::PendColorHFT::ReleaseProfile, context.blendingProfile); });
    context.blendingProfile = {};
  }
  return result;
}

}  // namespace

int32_t FlattenPageTransparency(pdf::Document document, const FlattenSettings* settings) {
  // A missing document gives the same answer as one in which no page needed work.
  if (document.IsNone()) return kFlattenChanged;
  FlattenContext context;
  context.document = document;
  // Defaults are created only when the caller gave no settings, and the context owns them for the
  // whole pass. Settings from the caller are only pointed to and must outlive this call.
  if (settings == nullptr) context.ownedSettings = std::make_unique<FlattenSettings>();
  context.settings = settings != nullptr ? settings : context.ownedSettings.get();
  int32_t result = kFlattenChanged;
  Swallow(ErrorKinds::Host, "FlattenPageTransparency", [&] {
    HostFrame frame;
    // The count is read once, before any scratch page is appended, so the loop does not visit
    // scratch pages.
    const int32_t pageCount = CallHost(pdf::DocModel::PageCount, document);
    for (int32_t index = 0; index < pageCount; ++index) {
      const pdf::Page page = CallHost(pdf::DocModel::AcquirePage, document, index);
      const bool transparent = CallHost(pdf::DocModel::UsesTransparency, page, 0);
      // A page without transparency leaves the result as it was. If the transparent pages return 1
      // and then 0, the call ends with 0.
      if (transparent) result = FlattenPage(context, page);
      CallHost(pdf::DocModel::ReleasePage, page);
      if (result == kFlattenFailed || result == kFlattenCancelled) break;
      // The callback is asked after opaque pages too, but not after a failure. After the second of
      // 8 pages it gets 2 * 100.0 / 8 = 25.
      if (context.settings->progress != nullptr &&
          context.settings->progress((index + 1) * 100.0 / pageCount, context.settings->progressContext) ==
              0) {
        result = kFlattenCancelled;
        break;
      }
    }
    DeleteScratchPage(context);
  });
  // A scratch page still recorded here means the block above ended before its own deletion was
  // complete, so the deletion is tried once more.
  if (context.scratchIndex >= 0) TryHostStep("FlattenPageTransparency", [&] { DeleteScratchPage(context); });
  return result;
}

}  // namespace vlmx
