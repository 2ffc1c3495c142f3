/*
 * Walks a fixed list of element records that an enumerator and its clones share read-only, while
 * each keeps its own position. Later changes to the storage therefore do not show up in an
 * enumeration already under way.
 */
#include "platform/com/storage/element_enumerator.h"

#include <algorithm>
#include <memory>

#include "platform/com/object.h"

namespace com::docfile {
namespace {

class ElementEnumerator final : public Object<IEnumSTATSTG> {
 public:
  ElementEnumerator(std::shared_ptr<const std::vector<STATSTG>> elements, size_t next)
      : elements_(std::move(elements)), next_(next) {}

  HRESULT Next(uint32_t count, STATSTG* elements, uint32_t* fetched) override {
    if (fetched != nullptr) *fetched = 0;
    if (elements == nullptr && count != 0) return STG_E_INVALIDPOINTER;
    // Without fetched the caller could not learn of a short result, so only a single record may be
    // requested that way.
    if (fetched == nullptr && count > 1) return STG_E_INVALIDPARAMETER;
    // next_ never passes the size, so the subtraction cannot wrap. With 5 records and next_ at 3,
    // a request for 4 gives 2 and S_FALSE.
    const size_t given = std::min<size_t>(count, elements_->size() - next_);
    std::copy_n(elements_->begin() + static_cast<ptrdiff_t>(next_), given, elements);
    next_ += given;
    if (fetched != nullptr) *fetched = static_cast<uint32_t>(given);
    return given == count ? S_OK : S_FALSE;
  }

  HRESULT Skip(uint32_t count) override {
    const size_t passed = std::min<size_t>(count, elements_->size() - next_);
    next_ += passed;
    return passed == count ? S_OK : S_FALSE;
  }

  HRESULT Reset() override {
    next_ = 0;
    return S_OK;
  }

  HRESULT Clone(IEnumSTATSTG** clone) override {
    if (clone == nullptr) return STG_E_INVALIDPOINTER;
    *clone = com::Make<ElementEnumerator>(elements_, next_).Detach();
    return S_OK;
  }

 private:
  std::shared_ptr<const std::vector<STATSTG>> elements_;
  size_t next_;
};

}  // namespace

Ptr<IEnumSTATSTG> MakeElementEnumerator(std::vector<STATSTG> elements) {
  auto shared = std::make_shared<const std::vector<STATSTG>>(std::move(elements));
  return com::Make<ElementEnumerator>(std::move(shared), 0);
}

}  // namespace com::docfile
