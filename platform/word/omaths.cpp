/*
 * Steps from a span's equations to one of them and its range.
 */
#include "platform/word/omaths.h"

#include "platform/word/all.h"

namespace word {

word::OMath OMaths::Item(int32_t index) const { return Call<word::OMath>(u"Item", index); }
word::Range OMath::Range() const { return Get<word::Range>(u"Range"); }

}  // namespace word
