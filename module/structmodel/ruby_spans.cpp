/*
 * Each constructor only makes its structure element; the links and parents are set by the run
 * builder.
 */
#include "module/structmodel/ruby_spans.h"

#include "module/structmodel/struct_atoms.h"

namespace vlmx {

CRuby::CRuby() { CreateOwnElement(MakeAtom("Ruby")); }

CRubyTop::CRubyTop() { CreateOwnElement(GetRTAtom()); }

CRubyBase::CRubyBase() { CreateOwnElement(GetRBAtom()); }

}  // namespace vlmx
