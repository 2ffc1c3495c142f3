/*
 * Locates a marked-content container in the structure tree: its parent element, the ancestors
 * above an element, and the container's index among an element's kids.
 */
#include "module/tagging/pages/container_parent.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

pdf::Element StructureParentOf(pdf::Object pageDictionary, pdf::ContentObject container) {
  pdf::Element parent;
  const bool looked = TryHostStep("TagPageContent: structure parent", [&] {
    if (!CallHost(pdf::StructRead::ElementOfMarkedContent, pageDictionary, container, &parent))
      parent = pdf::Element();
  });
  // The lambda writes parent by reference, so after a host error its value is not relied on.
  return looked ? parent : pdf::Element();
}

pdf::Element CollectAncestors(pdf::Element element, std::vector<pdf::Element>& chain) {
  pdf::Element current = element;
  while (true) {
    // Pushed before the test, so the chain is never empty and ends with the returned element: a
    // paragraph in a table in a "Sect" gives paragraph, table.
    chain.push_back(current);
    pdf::Element parent;
    const bool isElement = CallHost(pdf::StructRead::Parent, current, &parent, nullptr);
    if (!isElement || parent.IsNone() || CallHost(pdf::StructRead::Type, parent) == GetSectAtom())
      return current;
    current = parent;
  }
}

int32_t MarkedContentKidIndex(pdf::Element element, pdf::Object pageDictionary,
                              pdf::ContentObject container) {
  const int32_t count = CallHost(pdf::StructRead::KidCount, element);
  for (int32_t i = 0; i < count; ++i) {
    pdf::ContentObject kid;
    pdf::Object page;
    // The page is compared too, since the kids of one element can lie on several pages.
    if (CallHost(pdf::StructRead::KidAtOnPage, element, i, nullptr, &kid, &page) == GetMCAtom() &&
        kid == container && page == pageDictionary)
      return i;
  }
  return pdf::kInsertLast;
}

}  // namespace vlmx
