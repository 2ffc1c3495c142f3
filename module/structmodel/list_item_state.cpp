/*
 * Hands out one shared, constant default state, built on first use.
 */
#include "module/structmodel/list_item_state.h"

namespace vlmx {

const ListItemState& ListItemState::None() {
  static const ListItemState none;
  return none;
}

}  // namespace vlmx
