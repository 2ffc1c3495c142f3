#include "platform/word/window.h"

#include "platform/word/all.h"

namespace word {

word::Selection Window::Selection() const { return Get<word::Selection>(u"Selection"); }
word::View Window::View() const { return Get<word::View>(u"View"); }
word::Panes Window::Panes() const { return Get<word::Panes>(u"Panes"); }
word::Pane Window::ActivePane() const { return Get<word::Pane>(u"ActivePane"); }
word::Document Window::Document() const { return Get<word::Document>(u"Document"); }
word::Pane Panes::Item(int32_t index) const { return Call<word::Pane>(u"Item", index); }
word::View Pane::View() const { return Get<word::View>(u"View"); }
word::Selection Pane::Selection() const { return Get<word::Selection>(u"Selection"); }

}  // namespace word
