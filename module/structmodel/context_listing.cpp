/*
 * Keeps the marking context's lists of plain, non-owning pointers in step with the objects they
 * name. The context is looked up through g_pConversionContext at each call, so an object must be
 * unlisted while the context that lists it is still current.
 */
#include "module/structmodel/context_listing.h"

#include <algorithm>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/marking/doc_prep_context.h"

namespace vlmx {

namespace {

// Null without a conversion or without its marking state; the four functions below then do
// nothing.
DocPrepContext* RequestMarking() {
  return g_pConversionContext != nullptr ? g_pConversionContext->docPrep.get() : nullptr;
}

// Removes every entry equal to the pointer, and an object that is not listed is no error.
template <typename T>
void Erase(std::vector<T*>& list, const T* object) {
  std::erase(list, object);
}

}  // namespace

void ListInContext(CTable& table) {
  if (DocPrepContext* marking = RequestMarking()) marking->tables.push_back(&table);
}

void UnlistFromContext(const CTable& table) {
  DocPrepContext* marking = RequestMarking();
  if (marking == nullptr) return;
  Erase(marking->tables, &table);
  Erase(marking->tablesWithoutBodyRows, &table);
}

void ListInContext(CListsAndParas& list) {
  if (DocPrepContext* marking = RequestMarking()) marking->lists.push_back(&list);
}

void UnlistFromContext(const CListsAndParas& list) {
  if (DocPrepContext* marking = RequestMarking()) Erase(marking->lists, &list);
}

}  // namespace vlmx
